#pragma once
// The tables a posting or a withdrawal locks and writes, of the session's chosen year (internal to
// this folder), and the case's lines as both read them.
#include "core/services.h"
#include "db/decimal.h"
#include "db/scopedlock.h"
#include "db/table.h"

#include <QString>

#include <memory>
#include <vector>

namespace mrv::posting {

struct YearTables {
    int yy = 0;
    std::shared_ptr<db::Table> master1, master2, lichkout, sub, lisub, typd12, typd3, typd31, typd32, boko;

    // The session's engine and chosen year.
    static YearTables ofSession();
    // Whole-table locks, waiting until granted, in the engine's order; the posting takes all ten,
    // the withdrawal all but the catalogue's typd3 and typd31.
    db::LockSet lockForPosting() const { return lock(true); }
    db::LockSet lockForWithdrawal() const { return lock(false); }
    db::LockSet lock(bool catalogue) const;
};

// One line of a case as stored, in the receipt's VAT view.
struct CaseLine {
    qint64 recno = 0;
    QString codeown;
    qint64 order = 0;
    QString raykan;
    Decimal unit, unitout;
    QString nameunit;
    Decimal perunit, amount; // perunit7 / tsum7 with VAT inside the prices, else perunit / tsum
    QString y_sub;

    QChar registerDigit() const { return codeown.isEmpty() ? QChar(u' ') : codeown[0]; }
    QString typeCode() const { return codeown.mid(1, 5); }
    QString kindCode() const { return codeown.mid(6, 7); }
};
// The case's lines in their stored order.
std::vector<CaseLine> caseLines(db::Table& master2, qint64 caseId, int vatMode);

} // namespace mrv::posting
