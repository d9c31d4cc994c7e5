#pragma once
// The account rule of a consumables kind for one fiscal year: its movements, in the order given,
// stand 15 to a page (row i on page 1 + (i - 1) div 15, line 1 + (i - 1) mod 15), and the balance
// runs from the kind's brought-forward quantity konglear<yy> as balance + received - issued. A
// balance below 0 is numbered as it is. Every account view, card page, the print of all accounts,
// the 30 September listing and the high/low report number kinds by it.
#include "catalogue/movements.h"

#include "db/decimal.h"
#include "db/table.h"

#include <vector>

namespace mrv::catalogue {

constexpr int kAccountLines = 15;

struct AccountPlace {
    int page = 0;
    int line = 0;
    Decimal balance; // after the movement
};

class AccountRule {
public:
    explicit AccountRule(const Decimal& broughtForward);

    // The next movement's page, line and balance.
    AccountPlace add(const Decimal& received, const Decimal& issued);

    qint64 rows() const { return rows_; }
    // The last movement's balance; the brought-forward quantity when there is none.
    const Decimal& closing() const { return balance_; }
    // The last movement's page; 0 without movements.
    int pages() const { return rows_ == 0 ? 0 : page_; }
    // What page p carries forward at its top: the brought-forward quantity on page 1, the balance of
    // the last row of page p - 1 after it. Pages outside 1..pages() carry the closing balance.
    Decimal broughtForward(int page) const;

private:
    Decimal balance_;
    int page_ = 1;
    int line_ = 0;
    qint64 rows_ = 0;
    std::vector<Decimal> pageStarts_; // page p's brought-forward amount at index p - 1
};

// How the movements of one kind are taken: the account order (date, then record order; the
// account views and prints), or the order in which they are stored (the listings of the year).
enum class MovementOrder { Date, Stored };

struct KindAccount {
    qint64 rows = 0;
    int pages = 0;
    Decimal closing;
};

// Numbers the live movements of one kind in a movements table (typd12 or its snapshot tpd12tmp),
// storing page, line and balance (n_page, n_line, ssum) in each row. Inside a transaction when the
// table is shared, and under the lock its caller takes.
KindAccount numberKind(db::Table& movements, const KindKey& key, const Decimal& broughtForward,
                       MovementOrder order);

// The sheet of a kind's account card with a page number, the numbers without their leading zeros:
// "12/7/3" for type 00012, kind 0000007, page 3.
QString sheetLabel(const KindKey& key, int page);

// The condition that selects one kind's rows of a movements table.
db::Filter kindFilter(const KindKey& key);

} // namespace mrv::catalogue
