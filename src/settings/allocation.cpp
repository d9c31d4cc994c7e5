/*
 * Keeps source names, department rows and project rows in step. Amounts are held per project in
 * boko; projectSums adds them up, and the rebuild functions write the result to the department's
 * row in bokoso. The functions that store an amount or delete a project do not rebuild, so the
 * caller has to do it for the sums to follow. Departments and projects are joined by idno, and the
 * department's name is repeated in the part column of its projects. Writes of boko's amount
 * columns go through underBokoLock, which wraps them in one transaction.
 */
#include "settings/allocation.h"

#include "core/session.h"
#include "core/sharedrows.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "db/database.h"
#include "db/scopedlock.h"
#include "db/table.h"

#include <memory>

namespace mrv::settings::alloc {

namespace {
// Leads the text of the messages of the names form.
const QString kEight(8, QLatin1Char(' '));
} // namespace

QString jadsan(int n) {
    return QStringLiteral("jadsan%1").arg(n);
}
QString chay(int n) {
    return QStringLiteral("chay%1").arg(n);
}

db::Cursor& bokoso() {
    return session().work()[QStringLiteral("bokoso")];
}
db::Cursor& boko() {
    return session().work()[QStringLiteral("boko")];
}

// Blank slots are kept, so slot n is always at index n - 1.
QStringList sourceNames() {
    db::Cursor& a = addressRow();
    QStringList out;
    for (int n = 1; n <= kSources; ++n)
        out << a.text(QStringLiteral("namengob%1").arg(n));
    return out;
}

Decimal Amounts::allocatedTotal() const {
    Decimal t;
    for (const Decimal& d : allocated)
        t += d;
    return t;
}

Decimal Amounts::usedTotal() const {
    Decimal t;
    for (const Decimal& d : used)
        t += d;
    return t;
}

// At the end of the cursor the result is twenty zeros, so a caller can total or print it without a
// check of its own.
Amounts amountsOf(const db::Cursor& c) {
    Amounts a;
    if (c.eof()) return a;
    for (int n = 1; n <= kSources; ++n) {
        a.allocated[size_t(n - 1)] = c.number(jadsan(n));
        a.used[size_t(n - 1)] = c.number(chay(n));
    }
    return a;
}

// For a row already read as values: `row` must be in the field order of `def`, because the amounts
// are picked out by field index.
Amounts amountsOf(const db::TableDef& def, const std::vector<db::Value>& row) {
    Amounts a;
    for (int n = 1; n <= kSources; ++n) {
        a.allocated[size_t(n - 1)] = row[size_t(def.fieldIndex(jadsan(n)))].toNumber();
        a.used[size_t(n - 1)] = row[size_t(def.fieldIndex(chay(n)))].toNumber();
    }
    return a;
}

namespace {

// Names all twenty columns, zeros included, so a sum that has dropped to 0 replaces the old figure
// instead of leaving it standing.
db::Assignments sumsAssignments(const Amounts& a) {
    db::Assignments out;
    for (int n = 1; n <= kSources; ++n) {
        out.emplace_back(jadsan(n), a.allocated[size_t(n - 1)]);
        out.emplace_back(chay(n), a.used[size_t(n - 1)]);
    }
    return out;
}

} // namespace

Amounts projectSums(qint64 idno) {
    // A private view: the shared cursor keeps its row, filter and deleted setting.
    db::Cursor c(boko().table().database().table(data::boko(), boko().table().year()));
    // Deleted projects do not count: live projects with 100 and 50 in jadsan1 and a deleted one
    // with 30 give 150.
    c.setShowDeleted(false);
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), idno));
    Amounts sum;
    for (bool ok = c.top(); ok; ok = c.next()) {
        const Amounts a = amountsOf(c);
        for (size_t i = 0; i < size_t(kSources); ++i) {
            sum.allocated[i] += a.allocated[i];
            sum.used[i] += a.used[i];
        }
    }
    return sum;
}

void rebuildAllDepartments() {
    db::Table& t = bokoso().table();
    auto tx = t.database().transaction();
    // Walks record numbers instead of the shared cursor, which brings in deleted departments and
    // leaves the form's position alone. Their sums are then right if they are recalled. Each
    // department costs one pass over its projects.
    const qint64 rows = t.reccount();
    const int idnoField = t.def().fieldIndex(QStringLiteral("idno"));
    for (qint64 r = 1; r <= rows; ++r) {
        const qint64 idno = t.readField(r, idnoField).toNumber().toInt64();
        t.write(r, sumsAssignments(projectSums(idno)));
    }
    tx.commit();
    // The rows were written through the table, so the shared cursor reads its row again to show
    // the new sums. At the end it has no row to read.
    if (!bokoso().eof()) bokoso().refresh();
}

void rebuildDepartment(qint64 recno) {
    db::Table& t = bokoso().table();
    auto tx = t.database().transaction();
    // The idno comes from the record, not from the shared cursor, which may stand on another
    // department.
    const qint64 idno = t.readField(recno, t.def().fieldIndex(QStringLiteral("idno"))).toNumber().toInt64();
    t.write(recno, sumsAssignments(projectSums(idno)));
    tx.commit();
    if (!bokoso().eof()) bokoso().refresh();
}

void underBokoLock(const std::function<void()>& write) {
    db::Table& t = boko().table();
    db::Database& db = t.database();
    // The lock first: the transaction would otherwise hold the file while the posting, holding the
    // lock, waits for the file. It goes after the transaction has ended.
    const db::TableLock lock(t, db::Wait::Forever);
    // Declared after the lock, so it is destroyed before it; swapping the two would release the
    // lock while the transaction is still open. If `write` throws, the commit is skipped.
    auto tx = db.transaction();
    write();
    tx.commit();
}

// The del column and the engine's mark come from the same flag, so they cannot end up telling
// different things. Opens no transaction itself; markDepartment puts one round its calls.
void markDeleted(db::Table& t, qint64 recno, bool deleted) {
    t.write(recno, {{QStringLiteral("del"), deleted ? QStringLiteral("*") : QStringLiteral(" ")}});
    t.setDeleted(recno, deleted);
}

// --- the names of the sources

QStringList compactNames(QStringList boxes) {
    // Padded to ten first, since the loops below index the boxes without checking the size.
    while (boxes.size() < kSources)
        boxes << QString();
    // Boxes A, blank, C, blank, E: box 2 takes C and leaves box 3 blank, then box 3 takes E,
    // giving A, C, E. A blank box that finds no later name stays blank. Names alone move here; the
    // amounts stay in their numbered columns.
    for (int i = 0; i < kSources; ++i) {
        if (named(boxes[i])) continue;
        for (int l = i + 1; l < kSources; ++l) {
            if (!named(boxes[l])) continue;
            boxes[i] = boxes[l];
            boxes[l] = QString();
            break;
        }
    }
    return boxes;
}

Message noNameRefusal() {
    return {kEight + QStringLiteral("ต้องมี ชื่อเงินจัดสรรอย่างน้อย 1 รายการ กรุณาคีย์รายการใหม่ หรือ ยกเลิกออกจากเมนูนี้"),
            QStringLiteral("ข้อมูลไม่ถูกต้อง"), Icon::Stop, Buttons::Ok, 1};
}

Message storeNamesQuestion() {
    return {kEight + QStringLiteral("เลือก Ok บันทึก และ ต้องปรับข้อมูลเงินจัดสรร/ใช้แล้วใหม่ เลือก Cancel ยกเลิกไม่บันทึก"),
            QStringLiteral("ปรับข้อมูลเงินจัดสรร/ใช้แล้ว"), Icon::Question, Buttons::OkCancel, 2};
}

Message storeNamesQuestionAgain() {
    return {kEight + QStringLiteral("ถามอีกครั้ง ! เลือก Ok บันทึก และ ต้องปรับข้อมูลเงินจัดสรร/ใช้แล้วใหม่ "
                                    "เลือก Cancel ยกเลิกไม่บันทึก"),
            QStringLiteral("ถามอีกครั้ง ! ปรับข้อมูลเงินจัดสรร/ใช้แล้ว"), Icon::Question, Buttons::OkCancel, 2};
}

void storeNames(const QStringList& names) {
    db::Cursor& address = addressRow();
    db::Table& a = address.table();
    db::Table& so = bokoso().table();
    db::Table& ko = boko().table();
    // With names in slots 1 to 3, `cleared` gets jadsan4 and chay4 up to jadsan10 and chay10, 14
    // columns. A list shorter than ten reads as blank at its end, so those columns are cleared
    // too.
    db::Assignments slotNames, cleared;
    for (int n = 1; n <= kSources; ++n) {
        slotNames.emplace_back(QStringLiteral("namengob%1").arg(n), names.value(n - 1));
        // Column 1 is never cleared here: there is always a first name.
        if (n >= 2 && !named(names.value(n - 1))) {
            cleared.emplace_back(jadsan(n), Decimal(0));
            cleared.emplace_back(chay(n), Decimal(0));
        }
    }
    // Without a current address row the names go to record 1.
    const qint64 row = address.eof() ? 1 : address.recno();
    // The used amounts of boko are the posting's too: written under its lock.
    underBokoLock([&] {
        a.write(row, slotNames);
        // With ten names there is nothing to clear, and neither table is touched.
        if (!cleared.empty()) {
            so.updateWhere(cleared, db::Filter(), true);
            ko.updateWhere(cleared, db::Filter(), true);
        }
    });
    // Goes to the row just written, which also brings a cursor that stood at its end onto record
    // 1. The other two cursors then read their rows again, as the clearing went past them.
    address.go(row);
    for (db::Cursor* c : {&bokoso(), &boko()})
        if (!c->eof()) c->refresh();
}

// --- the budget departments

namespace {

const QString kIdno = QStringLiteral("idno");
const QString kPart = QStringLiteral("part");
const QString kOrder = QStringLiteral("order");
const QString kProjectName = QStringLiteral("krongkan");

qint64 idnoAt(db::Table& t, qint64 recno) {
    return t.readField(recno, t.def().fieldIndex(kIdno)).toNumber().toInt64();
}

// A department's projects, deleted ones included, in project-number order: a private view, so the
// shared cursor keeps its row, filter and deleted setting.
std::unique_ptr<db::Cursor> projectsView(qint64 idno) {
    auto c =
        std::make_unique<db::Cursor>(boko().table().database().table(data::boko(), boko().table().year()));
    c->setShowDeleted(true);
    // appendProject relies on this order: the view's last row must be the one with the highest
    // project number.
    c->setOrder(QStringLiteral("bokond1"));
    c->setFilter(db::Filter::eq(kIdno, idno));
    return c;
}

// Gathers the record numbers before the caller writes, so no cursor is walking the projects while
// their deleted marks change.
std::vector<qint64> projectsOf(qint64 idno) {
    std::vector<qint64> out;
    auto c = projectsView(idno);
    for (bool ok = c->top(); ok; ok = c->next())
        out.push_back(c->recno());
    return out;
}

db::Assignments zeroAmounts() {
    db::Assignments out;
    for (int n = 1; n <= kSources; ++n) {
        out.emplace_back(jadsan(n), Decimal(0));
        out.emplace_back(chay(n), Decimal(0));
    }
    return out;
}

void markDepartment(qint64 recno, bool deleted) {
    db::Table& so = bokoso().table();
    // The department and its projects change in one transaction, so a failure part way cannot
    // leave a deleted department with live projects.
    auto tx = so.database().transaction();
    markDeleted(so, recno, deleted);
    // Projects deleted one by one before the department went come back with it too.
    for (qint64 r : projectsOf(idnoAt(so, recno)))
        markDeleted(boko().table(), r, deleted);
    tx.commit();
}

} // namespace

qint64 appendDepartment() {
    db::Table& so = bokoso().table();
    db::Table& ko = boko().table();
    const qint64 last = so.reccount();
    // Takes the number from the last record, which works because departments are appended with
    // rising numbers: after 7 comes 8, and an empty table starts at 1. Deleted rows still count,
    // so a recalled department does not meet its number in use.
    const qint64 idno = (last > 0 ? idnoAt(so, last) : 0) + 1;
    db::Assignments dept = {{QStringLiteral("del"), QStringLiteral(" ")},
                            {QStringLiteral("get"), QStringLiteral("#")},
                            {kIdno, idno},
                            {kPart, QStringLiteral("ชื่อหน่วยงานใหม่")}};
    // Copied before the amounts are added, so the project shares the department's idno and name;
    // the zeros are then added to both. A field added to `dept` above this line goes into boko as
    // well.
    db::Assignments project = dept;
    project.emplace_back(kOrder, 1);
    project.emplace_back(kProjectName, QStringLiteral("ชื่องาน/โครงการใหม่"));
    for (const auto& z : zeroAmounts()) {
        dept.push_back(z);
        project.push_back(z);
    }
    qint64 recno = 0;
    // The new project's used amounts are boko's too: written under the posting's lock.
    underBokoLock([&] {
        // Both rows come in one transaction, so a department never starts without a project, the
        // same minimum that deleteProject keeps.
        recno = so.append(dept);
        ko.append(project);
    });
    return recno;
}

bool renameDepartment(qint64 recno, const QString& name) {
    // Tested before any write, so a refused name leaves the department and its projects as they
    // were. The projects are then found by idno, so another department with the same name is not
    // renamed.
    if (name.trimmed().isEmpty()) return false;
    db::Table& so = bokoso().table();
    so.write(recno, {{kPart, name}});
    // Every project carries the department's name, deleted ones too.
    boko().table().updateWhere({{kPart, name}}, db::Filter::eq(kIdno, idnoAt(so, recno)), true);
    return true;
}

bool deleteDepartment(qint64 recno) {
    db::Table& so = bokoso().table();
    // Looks for one live department besides `recno` and stops at the first. With department 1 live
    // and 2 deleted, deleting 1 is refused.
    bool otherLive = false;
    for (qint64 r = 1; r <= so.reccount() && !otherLive; ++r)
        otherLive = r != recno && !so.isDeleted(r);
    if (!otherLive) return false;
    markDepartment(recno, true);
    return true;
}

void recallDepartment(qint64 recno) {
    // Needs no check like the delete's: a recall cannot lower the number of live departments.
    markDepartment(recno, false);
}

bool departmentNamesComplete() {
    db::Table& so = bokoso().table();
    const int part = so.def().fieldIndex(kPart);
    // Reads by record number, so a blank name on a deleted department counts as well.
    for (qint64 r = 1; r <= so.reccount(); ++r)
        if (so.readField(r, part).toText().trimmed().isEmpty()) return false;
    return true;
}

// --- the projects

qint64 appendProject(qint64 idno, const QString& part) {
    auto view = projectsView(idno);
    // With projects 1, 2 and 3, where 3 is deleted, the new one gets 4, so recalling 3 gives no
    // duplicate. A department without projects starts at 1.
    const qint64 highest = view->bottom() ? view->number(kOrder).toInt64() : 0;
    db::Assignments row = {{QStringLiteral("del"), QStringLiteral(" ")},
                           {QStringLiteral("get"), QStringLiteral("#")},
                           {kIdno, idno},
                           {kPart, part},
                           {kOrder, highest + 1},
                           {kProjectName, QStringLiteral("ชื่องาน/โครงการใหม่")}};
    for (const auto& z : zeroAmounts())
        row.push_back(z);
    qint64 recno = 0;
    underBokoLock([&] { recno = boko().table().append(row); });
    return recno;
}

bool storeAmount(qint64 recno, const QString& field, const Decimal& expected, const Decimal& value) {
    db::Table& t = boko().table();
    const int f = t.def().fieldIndex(field);
    bool stored = false;
    // The comparison has to be inside the lock; made before it, a posting could still change the
    // amount ahead of the write. If the form showed 100 and a posting has made it 150, `expected`
    // no longer matches, the 150 stays and the caller gets false.
    underBokoLock([&] {
        if (t.readField(recno, f).toNumber() != expected) return; // a posting came in between
        t.write(recno, {{field, value}});
        stored = true;
    });
    return stored;
}

Message amountChangedRefusal() {
    return {QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"),
            QStringLiteral("เขียนแฟ้มข้อมูลไม่ได้"), Icon::Stop, Buttons::Ok, 1};
}

bool renameProject(qint64 recno, const QString& name) {
    if (name.trimmed().isEmpty()) return false; // the former name stays
    // Writes the name column alone, so amounts posted meanwhile are not overwritten.
    boko().table().write(recno, {{kProjectName, name}});
    return true;
}

bool deleteProject(qint64 idno, qint64 recno) {
    bool otherLive = false;
    auto view = projectsView(idno);
    // The view shows deleted projects too, so each row's mark has to be tested: a deleted project
    // does not count as the one that remains.
    for (bool ok = view->top(); ok && !otherLive; ok = view->next())
        otherLive = view->recno() != recno && !view->deleted();
    if (!otherLive) return false;
    markDeleted(boko().table(), recno, true);
    return true;
}

bool projectNamesComplete(qint64 idno) {
    // Deleted projects are in this view, so a blank name on one of them makes the answer false
    // too.
    auto view = projectsView(idno);
    for (bool ok = view->top(); ok; ok = view->next())
        if (view->text(kProjectName).trimmed().isEmpty()) return false;
    return true;
}

Message lastOneRefusal() {
    return {QStringLiteral("ไม่สามารถลบได้  เพราะต้องมีข้อมูลอย่างน้อย 1 รายการ"), QString(), Icon::Stop, Buttons::Ok,
            1};
}

Message blankDepartmentNameNotice() {
    return {QStringLiteral("มีรายการชื่อหน่วยงานเป็นว่าง  กรุณาแก้ไขให้เรียบร้อย"), QStringLiteral("ข้อมูลไม่ถูกต้อง"),
            Icon::Exclamation, Buttons::Ok, 1};
}

Message blankProjectNameNotice() {
    return {QStringLiteral("มีรายการชื่องาน/โครงการเป็นว่าง  กรุณาแก้ไขให้เรียบร้อย"), QStringLiteral("ข้อมูลไม่ถูกต้อง"),
            Icon::Exclamation, Buttons::Ok, 1};
}

} // namespace mrv::settings::alloc
