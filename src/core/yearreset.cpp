#include "core/yearreset.h"

#include "core/paths.h"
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
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "db/table.h"

#include <algorithm>
#include <array>

namespace mrv::yearreset {

namespace {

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

const db::Assignments& freeMark() {
    static const db::Assignments a{{QStringLiteral("del"), QStringLiteral("*")}};
    return a;
}

} // namespace

void settings(db::Database& db, int yy) {
    db::Cursor address(db.table(data::address(), yy));
    address.setShowDeleted(true);
    if (!address.top()) return;                            // a year without its row: nothing to initialise
    const db::RowLock lock(address, db::Wait::FailAtOnce); // the folder is ours alone: never refused
    initYearRow(address, yy);
}

void seedPersonnel(db::Database& db, int yy, const QString& school) {
    const auto rows = seedRows(school);
    std::array<QString, 6> names;
    {
        db::Cursor address(db.table(data::address(), yy));
        address.setShowDeleted(true);
        if (address.top())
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

std::vector<db::Value> departmentIds(db::Database& db) {
    std::vector<db::Value> ids;
    auto kgroup = db.table(data::kgroup());
    const int field = data::kgroup().fieldIndex(QStringLiteral("recno_id"));
    const qint64 n = kgroup->reccount();
    for (qint64 r = 1; r <= n; ++r)
        ids.push_back(kgroup->readField(r, field));
    return ids;
}

// A year without any group row gets one for the first department, so that the rows that follow
// still line up with their departments.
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

void emptyWork(db::Database& db, int yy) {
    const QString y = twoDigitYear(yy);
    for (const db::TableDef* t : {&data::master1(), &data::master2(), &data::master3()})
        db.table(*t, yy)->zap();
    db.table(data::typd11())
        ->updateWhere({{QStringLiteral("n_high") + y, 0},
                       {QStringLiteral("n_low") + y, 0},
                       {QStringLiteral("konglear") + y, 0}},
                      db::Filter(), true);
    emptyToPlaceholder(*db.table(data::typd12(), yy), true);
    db.table(data::typd31())
        ->updateWhere({{QStringLiteral("pagestar") + y, 1}, {QStringLiteral("numstart") + y, 1}},
                      db::Filter(), true);
    emptyToPlaceholder(*db.table(data::typd32(), yy), true);
    for (const db::TableDef* t : {&data::sub(), &data::lisub(), &data::lichkout()})
        db.table(*t, yy)->zap();
}

void allocationRows(db::Database& db, int yy) {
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
}

void scratch(db::Database& db) {
    for (const db::TableDef* t : data::localWorkCopies())
        emptyToPlaceholder(*db.table(*t), false);
}

namespace {
void markFrom(db::Table& t, qint64 first) {
    const qint64 n = t.reccount();
    for (qint64 r = first; r <= n; ++r)
        t.setDeleted(r, true);
}
} // namespace

void cutToFirstRow(db::Table& t) {
    markFrom(t, 2);
    if (t.reccount() > 0) t.setDeleted(1, false);
    t.pack();
}

void keepFirstRows(db::Table& t, qint64 keep) {
    markFrom(t, keep + 1);
    t.pack();
}

void emptyToPlaceholder(db::Table& t, bool markFree) {
    t.zap();
    t.setDeleted(t.append(markFree ? freeMark() : db::Assignments{}), true);
}

} // namespace mrv::yearreset
