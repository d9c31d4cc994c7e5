#include "core/seeding.h"

#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "core/yearreset.h"
#include "data/tables.h"
#include "db/database.h"
#include "db/error.h"

#include <vector>

namespace mrv {

namespace {

using db::Folder;

const QString kWaitNote = QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล");

db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}

void seedYear(db::Database& db, int yy, const QString& school, const std::vector<db::Value>& departmentIds) {
    auto tx = db.transaction();
    // The settings decide the seed persons' names, so they come first.
    yearreset::settings(db, yy);
    yearreset::seedPersonnel(db, yy, school);
    yearreset::realignGroup(db, yy, departmentIds);
    yearreset::emptyWork(db, yy);
    yearreset::allocationRows(db, yy);
    tx.commit();

    // This machine's work copies, in its own file: a transaction of their own.
    auto own = db.transaction();
    yearreset::scratch(db);
    own.commit();
}

void run() {
    Session& s = session();
    db::Database& db = engine();
    const QString school = s.school.trimmed();

    s.work().closeAll();
    db.releaseAllLocks();
    db.detachAll();
    db.attach(Folder::Data, s.pathdata, db::Use::Exclusive);
    // Every year folder is tried for exclusive use before any row changes, so that a refusal leaves
    // the whole installation as it was. The engine holds few folders at once, so each year is let go
    // after its try; meanwhile the data folder stays ours alone, and no copy of the program opens a
    // year without it.
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        db.attach(Folder::Year, yearFolderPath(s.pathdata, twoDigitYear(yy)), db::Use::Exclusive, yy);
        db.detach(Folder::Year, yy);
    }

    const std::vector<db::Value> departmentIds = yearreset::departmentIds(db);

    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
        s.y_sele = twoDigitYear(yy);
        db.attach(Folder::Year, yearFolderPath(s.pathdata, s.y_sele), db::Use::Exclusive, yy);
        seedYear(db, yy, school, departmentIds);
        db.detach(Folder::Year, yy);
    }
}

} // namespace

void databegin() {
    Session& s = session();
    s.inform(QStringLiteral("        ติดตั้งและเข้าทำงานครั้งแรก  เครื่องแม่ (Server) จะสร้างข้อมูลเริ่มต้น "
                            "ให้เครื่องลูก (Workstation) ทุกเครื่องหยุดการทำงาน โดยจบออกจากโปรแกรม"),
             QStringLiteral("เครื่องลูก (Workstation) ทุกเครื่องหยุดการทำงาน"), Icon::Exclamation);
    s.inform(QStringLiteral("        อีกครั้ง ! ติดตั้งและเข้าทำงานครั้งแรก  เครื่องแม่ (Server) จะสร้างข้อมูลเริ่มต้น "
                            "ให้เครื่องลูก (Workstation) ทุกเครื่องหยุดการทำงาน โดยจบออกจากโปรแกรม"),
             QStringLiteral("อีกครั้ง ! เครื่องลูก (Workstation) ทุกเครื่องหยุดการทำงาน"), Icon::Exclamation);
    s.status(kWaitNote);
    try {
        run();
    } catch (...) {
        // The years seeded so far stay seeded; the data goes back to shared use before the error
        // handler reports, so other machines are not locked out by an interrupted run.
        s.status(QString());
        try {
            opendata();
        } catch (...) {
        }
        throw;
    }
    s.clearScreen();
    s.status(QString());
    opendata();
}

} // namespace mrv
