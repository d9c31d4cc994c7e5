/*
 * Ends a case write in a fixed order (fingerprint, commit, unlock, message, re-read) and turns a
 * database error in the re-read into a second message.
 */
#include "posting/finish.h"

#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"

namespace mrv::posting {

namespace notices {

Message doneScreenNotCurrent() {
    return {QStringLiteral("งานนี้บันทึกเรียบร้อยแล้ว ไม่ต้องทำซ้ำ แต่อ่านข้อมูลล่าสุดมาแสดงบนหน้าจอไม่ได้ "
                           "ข้อมูลบนหน้าจอนี้อาจยังไม่เป็นปัจจุบัน กรุณาตรวจสอบการเชื่อมต่อกับเครื่องแม่ (Server) "
                           "แล้วเปิดหน้าจอใหม่"),
            QStringLiteral("บันทึกเรียบร้อย แต่แสดงข้อมูลล่าสุดไม่ได้"), Icon::Exclamation, Buttons::Ok, 1};
}

} // namespace notices

void finishCaseWrite(db::Transaction& tx, db::LockSet& locks, const Message& done, const QString& lines) {
    Session& s = session();
    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    // Read while the transaction is open and the locks are held, so the value belongs to this
    // write. It goes into the session only after the commit has returned: a commit that throws
    // leaves the old fingerprint there.
    const QString fingerprint = storedCaseFingerprint(m1);
    tx.commit();
    // Done from here on: what follows only brings the screen up to date.
    locks.unlock();
    s.dta(slot::kFingerprint) = fingerprint;
    s.message(done);
    try {
        m1.refresh();
        s.work()[lines].refresh();
    } catch (const db::DbError&) {
        s.message(notices::doneScreenNotCurrent());
    }
}

} // namespace mrv::posting
