/*
 * Supplies the two dates offered for a new case and stores the chosen one, working on the
 * session's address and kaddress cursors. A cursor found at its end is moved back to the top
 * before it is used.
 */
#include "cases/startdate.h"

#include "core/session.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

namespace mrv::cases {

QString startDateTitle(const QString& yy) {
    return QStringLiteral("กำหนด วัน/เดือน/ปี เริ่มต้นให้กับรายการใหม่  ปีงบประมาณ ") + yy;
}

StartDates startDates() {
    WorkingSet& work = session().work();
    db::Cursor& address = work[QStringLiteral("address")];
    db::Cursor& kaddress = work[QStringLiteral("kaddress")];
    if (address.eof()) address.top();
    if (kaddress.eof()) kaddress.top();
    return {address.curValue(QStringLiteral("d_start")).toDate(),
            kaddress.curValue(QStringLiteral("curentday")).toDate()};
}

std::optional<Notice> keepStartDate(const QDate& date) {
    db::Cursor& address = session().work()[QStringLiteral("address")];
    if (address.eof()) address.top();
    // Being at the end even after top() means there is no row to lock, and this is answered like a
    // refused lock.
    if (address.eof() || !address.lock(db::Wait::Default)) return notices::kLockRefused;
    // Straight to the row: a settings edit pending in the buffer keeps its own old values.
    address.table().write(address.recno(), {{QStringLiteral("d_start"), date}});
    address.unlock();
    if (!address.modified()) address.refresh();
    return std::nullopt;
}

} // namespace mrv::cases
