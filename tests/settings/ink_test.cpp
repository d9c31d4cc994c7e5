// The settings prints with the longest values their fields take (names and positions at their
// field's width, more rows than a page of each list, the largest amounts, long source names) and
// again at ordinary values: no ink of a text meets a line, a rule or another text, and none enters
// the right or bottom margin (support/ink.h).
#include "data/namebu.h"
#include "report/sessionsource.h"
#include "settings/allocation.h"
#include "settings/departments.h"
#include "settings/forms/fedpart.h"
#include "settings/forms/fjad103.h"
#include "settings/forms/fnamebu1.h"
#include "settings/forms/fperson.h"
#include "settings/forms/fran101.h"
#include "ui/datebox.h"

#include <QCheckBox>

#include <functional>

#include "allocation_fixture.h"
#include "masterforms_fixture.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

struct Values {
    const char* name;
    std::function<QString(int width, int seed)> text;
    const char* amount;
};

const Values kLongest{"longest values", [](int w, int seed) { return longThai(w, seed); }, "999999999.99"};
const Values kOrdinary{"ordinary values", ordinaryThai, "12345.50"};

std::string lengthName(const ::testing::TestParamInfo<const Values*>& i) {
    return i.param == &kLongest ? "Longest" : "Ordinary";
}

// --- the master lists: one page from the first row, as the list's print button prints it

class ListInk : public MasterFormsTest, public ::testing::WithParamInterface<const Values*> {
protected:
    // The program's own print of the list's first page, as the list's print button prints it.
    void printFirstPage(const QString& layout, const QString& table,
                        const std::function<bool(report::Target, const QString&)>& print) {
        s->work()[table].top();
        ASSERT_TRUE(print(report::Target::Pdf, tmp.filePath(layout + QStringLiteral(".pdf"))))
            << layout.toStdString();
    }
    InkPrints ink;
};

TEST_P(ListInk, EachListPageHoldsItsRowsClearOfItsRulesAndMargins) {
    const Values& v = *GetParam();
    ink.names = ordinary::names();
    ink.lists = {QStringLiteral("repart"), QStringLiteral("reperson"), QStringLiteral("reperson1"),
                 QStringLiteral("reran101")};
    start();
    s->school = &v == &kOrdinary ? ordinary::kSchool : v.text(50, 0);
    db::Database& d = *s->database();

    // Departments, with the year's officer and head of each.
    auto kg = d.table(data::kgroup());
    for (qint64 n = kg->reccount() + 1; n <= 20; ++n)
        kg->append(departmentRow(n, QString(), QString()));
    for (qint64 n = 1; n <= kg->reccount(); ++n)
        kg->write(n, {{QStringLiteral("part"), v.text(50, int(n))},
                      {QStringLiteral("yopart"), v.text(15, int(n) + 1)}});
    settings::departments::completeGroupRows();
    auto g = d.table(data::group(), 65);
    for (qint64 n = 1; n <= g->reccount(); ++n)
        g->write(n, {{QStringLiteral("sadmin"), v.text(30, int(n) + 2)},
                     {QStringLiteral("admin"), v.text(60, int(n) + 3)},
                     {QStringLiteral("padmin"), v.text(60, int(n) + 4)},
                     {QStringLiteral("shadmin"), v.text(30, int(n) + 5)},
                     {QStringLiteral("hadmin"), v.text(60, int(n) + 6)},
                     {QStringLiteral("phadmin"), v.text(60, int(n) + 7)}});
    // Personnel, supplies officers and shops, more than a page of each.
    auto nb = d.table(data::namebu(), 65);
    for (qint64 n = nb->reccount() + 1; n <= 20; ++n)
        nb->append(personRow(n, {}));
    for (qint64 n = 1; n <= nb->reccount(); ++n)
        nb->write(n, {{QStringLiteral("sname"), v.text(30, int(n))},
                      {QStringLiteral("name"), v.text(60, int(n) + 1)},
                      {QStringLiteral("point"), v.text(60, int(n) + 2)},
                      {QStringLiteral("yopoint"), v.text(60, int(n) + 3)},
                      {QStringLiteral("wpoint"), v.text(60, int(n) + 4)},
                      {QStringLiteral("yowpoint"), v.text(60, int(n) + 5)}});
    auto np = d.table(data::namepas(), 65);
    for (qint64 n = np->reccount() + 1; n <= 30; ++n)
        np->append(officerRow(n, {}, {}, {}));
    for (qint64 n = 1; n <= np->reccount(); ++n)
        np->write(n, {{QStringLiteral("sname"), v.text(30, int(n))},
                      {QStringLiteral("name"), v.text(60, int(n) + 1)},
                      {QStringLiteral("point"), v.text(60, int(n) + 2)}});
    auto rn = d.table(data::ran());
    for (qint64 n = rn->reccount() + 1; n <= 35; ++n)
        rn->append(shopRow(n, {}, {}));
    for (qint64 n = 1; n <= rn->reccount(); ++n)
        rn->write(n, {{QStringLiteral("ran"), v.text(70, int(n))},
                      {QStringLiteral("nsale"), v.text(70, int(n) + 1)},
                      {QStringLiteral("add1"), v.text(100, int(n) + 2)},
                      {QStringLiteral("tel1"), QStringLiteral("043-123456-9, 081-234-5678 ต่อ 12").left(30)}});
    rn->write(2, {{QStringLiteral("del"), QStringLiteral("*")}});
    rn->setDeleted(2, true);
    // The shops list prints from its form, which shows the deleted shops: the second prints marked.
    s->work()[QStringLiteral("ran")].setShowDeleted(true);

    struct List {
        const char* layout;
        const char* table;
        std::function<bool(report::Target, const QString&)> print;
    };
    const List lists[] = {
        {"repart", "kgroup", settings::printDepartments},
        {"reperson", "namebu", settings::printPersonnel},
        {"reperson1", "namepas", settings::printOfficers},
        {"reran101", "ran", settings::printShops},
    };
    for (const List& l : lists) {
        SCOPED_TRACE(l.layout);
        s->work()[QString::fromLatin1(l.table)].revert();
        printFirstPage(QString::fromLatin1(l.layout), QString::fromLatin1(l.table), l.print);
    }
    for (const List& l : lists)
        ink.expectClean(QString::fromLatin1(l.layout), {.right = 20, .bottom = 20});
    // A page of a list is one sheet, the next print starting where it ended; its longest values,
    // wrapped, may run onto another.
    for (const InkPrints::Print& p : ink.prints)
        if (&v == &kOrdinary) {
            EXPECT_EQ(p.document.pages.size(), 1u) << p.layout.toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ListInk, ::testing::Values(&kLongest, &kOrdinary), lengthName);

// --- the allocation summary, of a department and of one project, four signers ticked

class SummaryInk : public AllocationTest, public ::testing::WithParamInterface<const Values*> {};

TEST_P(SummaryInk, TheSummaryHoldsItsFiguresAndSignersClearOfItsRulesAndMargins) {
    const Values& v = *GetParam();
    QStringList names;
    for (int n = 1; n <= 10; ++n)
        names << v.text(25, n);
    start(names);
    s->school = &v == &kOrdinary ? ordinary::kSchool : v.text(50, 0);
    for (qint64 r = 1; r <= table(data::bokoso()).reccount(); ++r)
        table(data::bokoso()).write(r, {{QStringLiteral("part"), v.text(50, int(r))}});
    for (qint64 r = 1; r <= table(data::boko()).reccount(); ++r) {
        db::Assignments row = {{QStringLiteral("krongkan"), v.text(50, int(r) + 5)}};
        for (int n = 1; n <= 10; ++n) {
            row.emplace_back(QStringLiteral("jadsan%1").arg(n), Decimal(v.amount));
            row.emplace_back(QStringLiteral("chay%1").arg(n), Decimal(v.amount) / Decimal(3));
        }
        table(data::boko()).write(r, row);
    }
    settings::alloc::rebuildAllDepartments();
    InkPrints ink;
    ink.names = ordinary::names();
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        cursor(QStringLiteral("bokoso")).go(2);
        cursor(QStringLiteral("boko")).go(3);
        s->dta(3) = mode;
        auto f = open<settings::fjad103>();
        f->dateBox()->setDate(QDate(2024, 11, 28)); // พฤศจิกายน, the longest month
        for (int row = 1; row <= 4; ++row) {
            f->tick(row)->setChecked(true);
            f->rankBox(row)->setText(v.text(30, row));
            f->nameBox(row)->setText(v.text(60, row + 1));
            f->positionBox(row)->setText(v.text(60, row + 2));
        }
        EXPECT_TRUE(f->print(report::Target::Preview));
    }
    ink.expectClean(QStringLiteral("rejad101"), {.right = 20, .bottom = 20});
}

INSTANTIATE_TEST_SUITE_P(Lengths, SummaryInk, ::testing::Values(&kLongest, &kOrdinary), lengthName);

} // namespace
} // namespace mrv::test
