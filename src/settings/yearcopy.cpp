/*
 * Copies a list table from a chosen fiscal year over the working year's, after up to two
 * questions. copyAfterChoice reads the year from the session, and a refusal or a declined question
 * ends it before anything is attached or written. copyFromYear then attaches the source year for
 * the time of the copy, locks both tables and writes all rows in one transaction.
 */
#include "settings/yearcopy.h"

#include "core/notice.h"
#include "core/paths.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/filter.h"
#include "db/scopedlock.h"

namespace mrv::settings {

void copyAfterChoice(const YearCopy& copy) {
    Session& s = session();
    const int yy = int(s.dta.number(slot::kChosenYear).toInt64());
    if (yy == 0) return;
    if (twoDigitYear(yy) == s.y_sele) {
        s.refuse(QStringLiteral("สำเนา") + copy.what + QStringLiteral(" ไม่ได้ เพราะเป็นปีงบประมาณเดียวกัน"),
                 QStringLiteral("สำเนาไม่ได้"));
        return;
    }
    if (!s.confirm(QStringLiteral("สำเนา") + copy.what + QStringLiteral(" จากปีงบประมาณ 25") +
                       twoDigitYear(yy) + QStringLiteral(" มาสู่ปีงบประมาณ 25") + s.y_sele,
                   QStringLiteral("สำเนา") + copy.what))
        return;
    if (workingYearUsesNumbers(copy) &&
        s.message({QStringLiteral("ปีงบประมาณ 25") + s.y_sele + QStringLiteral(" มีรายการที่อ้างถึง") + copy.what +
                       QStringLiteral("ตามเลขที่ไว้แล้ว หากสำเนา เลขที่เหล่านั้นจะหมายถึง") + copy.what +
                       QStringLiteral("ที่สำเนามาแทน ต้องการสำเนาต่อหรือไม่"),
                   QStringLiteral("คำเตือน สำเนา") + copy.what, Icon::Exclamation, Buttons::OkCancel, 2}) !=
            Answer::Ok)
        return;
    copyFromYear(copy, yy);
}

bool workingYearUsesNumbers(const YearCopy& copy) {
    Session& s = session();
    db::Database& db = *s.database();
    for (const NumberedBy& n : copy.namedBy) {
        db::Cursor c(db.table(n.table, s.y_sele.toInt()));
        // 0 stands for no reference, so one row with another number is enough to answer.
        c.setFilter(db::Filter::ne(n.field, 0));
        if (c.top()) return true;
    }
    return false;
}

void copyFromYear(const YearCopy& copy, int fromYear) {
    Session& s = session();
    db::Database& db = *s.database();
    db::Cursor& target = s.work()[copy.table.name()];
    target.revert();
    // Declared outside the inner block, so the source cursor and the locks are gone before its
    // destructor detaches the folder.
    BorrowedYear borrowed(fromYear);
    {
        db::Cursor from(db.table(copy.table, fromYear));
        // Both whole tables; the engine orders the same table of two years by year.
        const db::LockSet locks(db, {{&from.table(), 0}, {&target.table(), 0}}, db::Wait::Forever);
        {
            // Record numbers are gathered before the first write, so the writing does not depend
            // on where the cursor stands.
            std::vector<qint64> rows;
            for (bool ok = target.top(); ok; ok = target.next())
                rows.push_back(target.recno());
            auto tx = db.transaction();
            size_t i = 0;
            for (bool ok = from.top(); ok; ok = from.next(), ++i) {
                db::Assignments row;
                for (const auto& f : from.def().fields())
                    row.emplace_back(f.name, from.value(f.name));
                // With 5 source rows over 3 rows, the first 3 are overwritten and 2 appended; with
                // 2 over 3, the third keeps its contents.
                if (i < rows.size())
                    target.table().write(rows[i], row);
                else
                    target.table().append(row);
            }
            tx.commit();
        }
    }
    target.top();
    passingNotice(QStringLiteral("การสำเนา") + copy.what + QStringLiteral(" ถูกต้อง"));
}

BorrowedYear::BorrowedYear(int yy) : yy_(yy) {
    Session& s = session();
    db::Database& db = *s.database();
    if (db.isAttached(db::Folder::Year, yy)) return;
    db.attach(db::Folder::Year, yearFolderPath(s.pathdata, twoDigitYear(yy)), db::Use::Shared, yy);
    // Set only after the attach: a year that was attached before leaves it false, and the
    // destructor then lets that year be.
    mine_ = true;
}

BorrowedYear::~BorrowedYear() {
    if (!mine_ || !hasSession() || !session().database()) return;
    // A destructor that throws while a failed copy unwinds would end the program.
    try {
        session().database()->detach(db::Folder::Year, yy_);
    } catch (...) {
        // The error handler closes what is left when it abandons the operation.
    }
}

} // namespace mrv::settings
