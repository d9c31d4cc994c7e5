#include "core/seeding.h"

#include "core/paths.h"
#include "core/session.h"
#include "core/workdata.h"
#include "core/yearrow.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/group.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/sub.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"
#include "db/scopedlock.h"

#include <algorithm>
#include <array>
#include <vector>

namespace mrv {

namespace {

using db::Assignments;
using db::Folder;

const QString kWaitNote = QStringLiteral("โปรดรอสักครู่ กำลังจัดกระทำกับข้อมูล");

db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}

// One row appended and marked deleted, in a table that must never be physically empty.
void placeholder(db::Table& t, const Assignments& values = {}) {
    t.setDeleted(t.append(values), true);
}

struct SeedRow {
    const char* signer; // the address field that names the person
    QString point, yopoint, wpoint, yowpoint;
};

std::array<SeedRow, 6> seedRows(const QString& school) {
    const QString expert = QStringLiteral("ครูชำนาญการ");
    return {{
        {"admin1", QStringLiteral("ผู้อำนวยการ") + school, QStringLiteral("ผอ.") + school,
         QStringLiteral("ผู้อำนวยการ") + school, QStringLiteral("ผอ.") + school},
        {"admin3", QStringLiteral("รองผู้อำนวยการ") + school, QStringLiteral("รองฯ ผอ.") + school,
         QStringLiteral("รองผู้อำนวยการ") + school, QStringLiteral("รองฯ ผอ.") + school},
        {"admin5", QStringLiteral("หัวหน้างานจัดสรรงบประมาณ"), QStringLiteral("หน.งานจัดสรรงบประมาณ"), expert,
         expert},
        {"npasdo", QStringLiteral("เจ้าหน้าที่"), QStringLiteral("จนท."), expert, expert},
        {"nhpasdo", QStringLiteral("หัวหน้าเจ้าหน้าที่"), QStringLiteral("หน.เจ้าหน้าที่"), expert, expert},
        {"nhmoney", QStringLiteral("เจ้าหน้าที่การเงิน"), QStringLiteral("จนท.การเงิน"), expert, expert},
    }};
}

// The year's settings row initialised, then the six seed personnel named as the row's default signers
// (the initialisation decides those names, so it runs first; both are in the year's one transaction).
void seedSettingsAndPersonnel(db::Database& db, int yy, const QString& school) {
    db::Cursor address(db.table(data::address(), yy));
    address.setShowDeleted(true);
    address.top();
    std::array<QString, 6> names;
    const auto rows = seedRows(school);
    db::RowLock lock;
    if (!address.eof()) {
        lock = db::RowLock(address, db::Wait::FailAtOnce); // the folder is ours alone: never refused
        initYearRow(address, yy);
        address.refresh();
        for (size_t i = 0; i < rows.size(); ++i)
            names[i] = address.text(QString::fromLatin1(rows[i].signer));
    }

    auto namebu = db.table(data::namebu(), yy);
    namebu->zap();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int idno = int(i) + 1;
        namebu->append({{QStringLiteral("del"), QString()},
                        {QStringLiteral("get"), QString()},
                        {QStringLiteral("idno"), idno},
                        {QStringLiteral("bar"), QStringLiteral("%1").arg(idno, 6, 10, QLatin1Char('0'))},
                        {QStringLiteral("sname"), QString(30, QLatin1Char(' '))},
                        {QStringLiteral("name"), names[i]},
                        {QStringLiteral("point"), rows[i].point},
                        {QStringLiteral("yopoint"), rows[i].yopoint},
                        {QStringLiteral("wpoint"), rows[i].wpoint},
                        {QStringLiteral("yowpoint"), rows[i].yowpoint}});
    }
}

// group row n follows kgroup row n, in stored order with deleted rows counted; the first row is the
// first department (1). A year without any group row gets one for it, so that the rows that follow
// still line up with their departments. Surplus group rows keep their values.
void realignGroup(db::Database& db, int yy, const std::vector<db::Value>& departmentIds) {
    const QString recnoId = QStringLiteral("recno_id");
    auto group = db.table(data::group(), yy);
    const qint64 have = group->reccount();
    const qint64 rows = std::max<qint64>(qint64(departmentIds.size()), 1);
    for (qint64 n = 1; n <= rows; ++n) {
        const db::Value id = n == 1 ? db::Value(1) : departmentIds[size_t(n - 1)];
        if (n <= have)
            group->write(n, {{recnoId, id}});
        else
            group->append({{recnoId, id}});
    }
}

void seedYear(db::Database& db, int yy, const QString& school, const std::vector<db::Value>& departmentIds) {
    const QString y = twoDigitYear(yy);
    auto tx = db.transaction();

    seedSettingsAndPersonnel(db, yy, school);
    realignGroup(db, yy, departmentIds);

    for (const db::TableDef* t : {&data::master1(), &data::master2(), &data::master3()})
        db.table(*t, yy)->zap();

    db.table(data::typd11())
        ->updateWhere({{QStringLiteral("n_high") + y, 0},
                       {QStringLiteral("n_low") + y, 0},
                       {QStringLiteral("konglear") + y, 0}},
                      db::Filter(), true);
    auto typd12 = db.table(data::typd12(), yy);
    typd12->zap();
    placeholder(*typd12, {{QStringLiteral("del"), QStringLiteral("*")}});

    db.table(data::typd31())
        ->updateWhere({{QStringLiteral("pagestar") + y, 1}, {QStringLiteral("numstart") + y, 1}},
                      db::Filter(), true);
    auto typd32 = db.table(data::typd32(), yy);
    typd32->zap();
    placeholder(*typd32, {{QStringLiteral("del"), QStringLiteral("*")}});

    for (const db::TableDef* t : {&data::sub(), &data::lisub(), &data::lichkout()})
        db.table(*t, yy)->zap();

    auto bokoso = db.table(data::bokoso(), yy);
    bokoso->zap();
    bokoso->append({{QStringLiteral("get"), QStringLiteral("#")},
                    {QStringLiteral("idno"), 1},
                    {QStringLiteral("part"), QStringLiteral("งบกลาง")}});
    auto boko = db.table(data::boko(), yy);
    boko->zap();
    boko->append({{QStringLiteral("get"), QStringLiteral("#")},
                  {QStringLiteral("idno"), 1},
                  {QStringLiteral("part"), QStringLiteral("งบกลาง")},
                  {QStringLiteral("order"), 1},
                  {QStringLiteral("krongkan"), QStringLiteral("งบกลาง")}});

    tx.commit();

    // This machine's work copies, in its own file: a transaction of their own.
    auto own = db.transaction();
    for (const db::TableDef* t : data::localWorkCopies()) {
        auto local = db.table(*t);
        local->zap();
        placeholder(*local);
    }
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

    std::vector<db::Value> departmentIds;
    {
        auto kgroup = db.table(data::kgroup());
        const int field = data::kgroup().fieldIndex(QStringLiteral("recno_id"));
        const qint64 n = kgroup->reccount();
        for (qint64 r = 1; r <= n; ++r)
            departmentIds.push_back(kgroup->readField(r, field));
    }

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
