#pragma once
// The twelve totals of a case, computed in this one place from its lines in master2. Every amount
// is exact and rounded to 2 decimals, halves away from zero; r is the case's VAT rate pasee.
//   total      = round(sum tsum)            total7sum = round(sum tsum7)
//   totalvat   = round(total * r / 100)     total7    = round(total7sum * 100 / (100 + r))
//   totalsum   = total + totalvat           total7vat = total7sum - total7
// and the same from ktsum and ktsum7 for the reference prices.
#include "db/decimal.h"
#include "db/table.h"

#include <vector>

namespace mrv::db {
class Cursor;
}

namespace mrv::cases {

// The amounts of one line that the totals read.
struct LineAmounts {
    Decimal tsum, tsum7, ktsum, ktsum7;
};

struct CaseTotals {
    Decimal ktotal, ktotalvat, ktotalsum, ktotal7, ktotal7vat, ktotal7sum;
    Decimal total, totalvat, totalsum, total7, total7vat, total7sum;

    // The twelve fields with their values, in record order.
    db::Assignments assignments() const;
    friend bool operator==(const CaseTotals&, const CaseTotals&) = default;
};

CaseTotals computeTotals(const std::vector<LineAmounts>& lines, const Decimal& rate);

// The live lines of case `idno` in record order (freed and deleted rows are not lines).
std::vector<LineAmounts> caseLines(const std::shared_ptr<db::Table>& master2, qint64 idno);

// The case amount and the reference amount: VAT inside (kidpasee 1) takes the totals ending in 7sum.
Decimal caseAmount(const CaseTotals& t, int kidpasee);
Decimal referenceAmount(const CaseTotals& t, int kidpasee);

} // namespace mrv::cases
