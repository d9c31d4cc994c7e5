/*
 * Gives each budget test an installation of its own in a temporary directory, with helpers to fill
 * it and read it back. SetUp builds it, seed() writes departments and projects through a database
 * object of its own, and start() opens the session. From then on the receipt, table, cursor and
 * listing helpers all work through that session's database, so they need start() first. seed()
 * attaches the year exclusively and therefore belongs before start().
 */
#pragma once
// An installation for the budget rules: year 65 with budget departments and their projects (one
// project deleted), three named allocation sources, the allocation-control and finance officers,
// and receipts written as a posting leaves them (posted, charged to a project) or not. The session
// stands on the server with year 65 open, as the menu's dispatcher leaves it.
#include "budget/charged.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/kaddress.h"
#include "data/master1.h"
#include "data/srupngob.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {

// start() opens the same year by the text "65", so a change here has to be made there too.
constexpr int kBudgetYear = 65;

// One boko row to be written by seed(). The order number counts within its department, while the
// boko record number follows the position in the whole list: department 2, order 2 of the default
// projects is record 3.
struct ProjectDef {
    qint64 department, order;
    QString part, name;
    std::vector<std::pair<int, const char*>> allocated, used; // source n -> amount
    bool deleted = false;
};

// The defaults describe a posted receipt of 100.00 charged to project 1 of department 2, so a test
// sets only the fields it is about.
struct ReceiptDef {
    bool posted = true;
    int chayngob = 1;
    qint64 department = 2, project = 1;
    int kidpasee = 2; // 1 prices include VAT (total7sum), 2 VAT on top (totalsum)
    // Only a pointer is kept, so text built at run time must outlive the call to addReceipts(),
    // which is where it becomes a Decimal.
    const char* amount = "100.00";
    QString typebj = QStringLiteral("จัดซื้อ");
    QString typenewold = QStringLiteral("ซื้อของใหม่");
    QString bab = QStringLiteral("วิธีเฉพาะเจาะจง");
    int ngob = 1;
    QString bookno, lagti = QStringLiteral("15");
    QString ran = QStringLiteral("ร้านสมใจพาณิชย์"), add1 = QStringLiteral("12 ถนนมิตรภาพ"),
            tel1 = QStringLiteral("043-123456");
    // The first date is written only for a posted receipt; the second is written either way.
    QDate dayown = QDate(2022, 1, 16), daybj = QDate(2022, 1, 10);
};

class BudgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {kBudgetYear});
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Exclusive);
        d.table(data::kaddress())->write(1, {{QStringLiteral("curentday"), QDate(2022, 5, 1)}});
        d.detach(db::Folder::Data);
    }
    // A test that never called start() has no open database, so there is nothing to close.
    void TearDown() override {
        if (hasSession() && s->database()) unusedata();
    }

    static const std::vector<ProjectDef>& defaultProjects() {
        // Department 2 is the one worked by hand: its live projects are allocated 7,300.00 +
        // 10,040.00 = 17,340.00 and have used 2,100.00 + 2,510.50 = 4,610.50. The deleted third
        // project's 700.00 and 70.00 stay out of both sums. Changing an amount here changes the
        // expected figures of the tests.
        static const std::vector<ProjectDef> p = {
            {1, 1, QStringLiteral("งบกลาง"), QStringLiteral("งบกลาง"), {{1, "1000.00"}}, {{1, "200.00"}}},
            {2,
             1,
             QStringLiteral("กลุ่มบริหารวิชาการ"),
             QStringLiteral("ห้องสมุด"),
             {{1, "5000.00"}, {2, "2000.00"}, {3, "300.00"}},
             {{1, "1500.00"}, {2, "500.00"}, {3, "100.00"}}},
            {2,
             2,
             QStringLiteral("กลุ่มบริหารวิชาการ"),
             QStringLiteral("คอมพิวเตอร์"),
             {{1, "10000.00"}, {4, "40.00"}},
             {{1, "2500.50"}, {4, "10.00"}}},
            {2,
             3,
             QStringLiteral("กลุ่มบริหารวิชาการ"),
             QStringLiteral("ดนตรี"),
             {{1, "700.00"}},
             {{1, "70.00"}},
             true},
            {3, 1, QStringLiteral("กลุ่มบริหารทั่วไป"), QStringLiteral("อาคารสถานที่"), {{1, "800.00"}}, {}},
        };
        return p;
    }

    // The year's departments and projects, written before the session starts.
    void seed(const std::vector<ProjectDef>& projects = defaultProjects()) {
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kBudgetYear), db::Use::Exclusive, kBudgetYear);
        auto tx = d.transaction();
        auto so = d.table(data::bokoso(), kBudgetYear);
        // A department row is added whenever the number differs from the previous project's, so
        // the list must be grouped by department: 2, 3, 2 would write department 2 twice. Starting
        // from 0 makes the first project add its department, as long as that number is not 0.
        qint64 last = 0;
        for (const ProjectDef& p : projects)
            if (p.department != last) {
                last = p.department;
                so->append({{QStringLiteral("del"), QStringLiteral(" ")},
                            {QStringLiteral("idno"), p.department},
                            {QStringLiteral("part"), p.part}});
            }
        auto ko = d.table(data::boko(), kBudgetYear);
        for (const ProjectDef& p : projects) {
            db::Assignments row = {
                {QStringLiteral("del"), p.deleted ? QStringLiteral("*") : QStringLiteral(" ")},
                {QStringLiteral("idno"), p.department},
                {QStringLiteral("order"), p.order},
                {QStringLiteral("part"), p.part},
                {QStringLiteral("krongkan"), p.name}};
            // Each pair picks its column by source number: {4, "40.00"} sets jadsan4 to 40.00.
            // Sources without a pair are not assigned at all.
            for (const auto& [n, v] : p.allocated)
                row.emplace_back(QStringLiteral("jadsan%1").arg(n), Decimal(v));
            for (const auto& [n, v] : p.used)
                row.emplace_back(QStringLiteral("chay%1").arg(n), Decimal(v));
            // The deletion mark is set by record number, which is known only after the append. A
            // deleted project thus carries both del "*" and the mark.
            const qint64 r = ko->append(row);
            if (p.deleted) ko->setDeleted(r, true);
        }
        tx.commit();
    }

    // The session with year 65 open, the source names in slots 1.. and the two default signers.
    void start(const QStringList& names = {QStringLiteral("เงินงบประมาณ"), QStringLiteral("เงินอุดหนุน"),
                                           QStringLiteral("เงินรายได้สถานศึกษา")}) {
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("65"));
        db::Assignments year = {{QStringLiteral("sadmin5"), QString()},
                                {QStringLiteral("admin5"), QStringLiteral("นายวิชัย มั่นคง")},
                                {QStringLiteral("admin6"), QStringLiteral("หัวหน้างานจัดสรรงบประมาณ")},
                                {QStringLiteral("snhmoney"), QStringLiteral("นาง")},
                                {QStringLiteral("nhmoney"), QStringLiteral("วันดี ประหยัด")}};
        // All ten slots are written, because value() gives an empty string past the end of the
        // list. With the three default names, slots 4 to 10 are blank, although a default project
        // has money on source 4.
        for (int n = 1; n <= 10; ++n)
            year.emplace_back(QStringLiteral("namengob%1").arg(n), names.value(n - 1));
        table(data::address()).write(1, year);
        cursor(QStringLiteral("address")).go(1);
    }

    // A receipt as its posting (or its withdrawal) leaves it; its case id.
    qint64 addReceipt(const ReceiptDef& r) { return addReceipts({r}); }
    // Many receipts in one transaction; the id of the last.
    qint64 addReceipts(const std::vector<ReceiptDef>& receipts) {
        db::Table& m1 = table(data::master1());
        auto tx = s->database()->transaction();
        // Stays 0 when the list is empty, and that is then what the caller gets back.
        qint64 id = 0;
        for (const ReceiptDef& r : receipts) {
            // The count is read again for each receipt, so rows appended earlier in this
            // transaction are included and an empty table gives 1, 2, 3. Tests rely on the id
            // matching the record number when they rewrite receipt 1 as record 1.
            id = m1.reccount() + 1;
            const Decimal amount(r.amount);
            // An unposted receipt gets an empty dayown, trantabian false, a blank code and idcode
            // 0, but keeps chayngob, department and project, so only the posting fields tell it
            // from a charged one. With the default kidpasee 2 and 100.00, totalsum is 100.00 and
            // total7sum 101.00.
            m1.append({{QStringLiteral("idno"), id},
                       {QStringLiteral("typebj"), r.typebj},
                       {QStringLiteral("typenewold"), r.typenewold},
                       {QStringLiteral("bab"), r.bab},
                       {QStringLiteral("ngob"), r.ngob},
                       {QStringLiteral("ran"), r.ran},
                       {QStringLiteral("add1"), r.add1},
                       {QStringLiteral("tel1"), r.tel1},
                       {QStringLiteral("bookno"), r.bookno},
                       {QStringLiteral("lagti"), r.lagti},
                       {QStringLiteral("daybj"), r.daybj},
                       {QStringLiteral("dayown"), r.posted ? db::Value(r.dayown) : db::Value(QDate())},
                       {QStringLiteral("kidpasee"), r.kidpasee},
                       // The other total differs, so that reading the wrong one shows.
                       {QStringLiteral("totalsum"), r.kidpasee == 1 ? amount + Decimal(1) : amount},
                       {QStringLiteral("total7sum"), r.kidpasee == 1 ? amount : amount + Decimal(1)},
                       {QStringLiteral("trantabian"), r.posted},
                       {QStringLiteral("code"), r.posted ? QStringLiteral("2") : QString()},
                       {QStringLiteral("idcode"), r.posted ? id : 0},
                       {QStringLiteral("chayngob"), r.chayngob},
                       {QStringLiteral("nongob"), r.department},
                       {QStringLiteral("orderngob"), r.project}});
        }
        tx.commit();
        return id;
    }

    // Only tables of the year folder are opened with the year number; the others are asked for
    // with 0.
    db::Table& table(const db::TableDef& def) {
        return *s->database()->table(def, def.folder() == db::Folder::Year ? kBudgetYear : 0);
    }
    db::Cursor& cursor(const QString& alias) { return s->work()[alias]; }
    QString line(int n) {
        QString t = cursor(QStringLiteral("prtemp1")).text(QStringLiteral("ln%1").arg(n));
        // Only trailing spaces go. Leading ones hold the column positions that tests check, such
        // as a receipt number right-aligned in the first six characters.
        while (t.endsWith(u' '))
            t.chop(1);
        return t;
    }
    // The receipts listed for a scope, as the grid reads them: a cursor on master1 of the listed
    // fields alone.
    std::vector<budget::ChargedRow> listedRows(const budget::ChargedScope& scope) {
        db::Cursor c(s->database()->table(data::master1(), kBudgetYear));
        c.setFields(budget::chargedFields());
        // Set before top(), so that the walk starts on the first receipt of the scope.
        c.setFilter(budget::chargedFilter(scope));
        std::vector<budget::ChargedRow> out;
        // A scope without receipts makes top() false and yields an empty vector. Rows keep the
        // cursor's order, which tests compare directly.
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back(budget::chargedRow(c));
        return out;
    }
    // The same as (idno, money).
    std::vector<std::pair<qint64, Decimal>> listed(const budget::ChargedScope& scope) {
        std::vector<std::pair<qint64, Decimal>> out;
        for (const budget::ChargedRow& r : listedRows(scope))
            out.emplace_back(r.idno, r.money);
        return out;
    }

    // Declared before the session because members are destroyed in reverse order: the session goes
    // first, and the directory is removed last.
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

} // namespace mrv::test
