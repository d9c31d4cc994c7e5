// The budget prints through their forms with the longest values their fields take (names at their
// field's width, amounts as large as the fields hold, more projects and receipts than a page) and
// again at ordinary values: no ink of a text meets a line, a rule or another text, and none enters
// the right or bottom margin (support/ink.h).
#include "budget/forms/fanuyad101.h"
#include "budget/forms/fbi110.h"
#include "budget/forms/fjad106.h"

#include "budget/charged.h"
#include "budget/summary.h"
#include "settings/forms/signerrows.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

#include "budgetforms_fixture.h"
#include "support/inkprints.h"
#include "support/longthai.h"

namespace mrv::test {
namespace {

using budget::AmountBox;
using budget::ui::fanuyad101;
using budget::ui::fbi110;
using budget::ui::fjad106;

struct Values {
    const char* name;
    std::function<QString(int width, int seed)> text;
    const char* allocated; // per source of a project
    const char* used;
    const char* receipt;
};

const Values kLongest{"longest values", [](int w, int seed) { return longThai(w, seed); }, "9999999999.99",
                      "999999999.99", "99999999.99"};
const Values kOrdinary{"ordinary values", ordinaryThai, "12345.50", "2345.25", "1234.50"};

class BudgetInk : public BudgetFormsTest, public ::testing::WithParamInterface<const Values*> {
protected:
    // Three departments, the second with more projects than the summary's page; every project
    // charged from each of the named sources.
    void seedProjects(const Values& v) {
        std::vector<ProjectDef> projects;
        const int counts[] = {1, budget::kProjectsPerPage + 3, 1};
        for (int d = 1; d <= 3; ++d)
            for (int o = 1; o <= counts[d - 1]; ++o) {
                ProjectDef p{d, o, v.text(50, d), v.text(50, o + 10), {}, {}};
                for (int n = 1; n <= 3; ++n) {
                    p.allocated.emplace_back(n, v.allocated);
                    p.used.emplace_back(n, v.used);
                }
                projects.push_back(p);
            }
        seed(projects);
    }
    void startWith(const Values& v) {
        start({v.text(25, 1), v.text(25, 2), v.text(25, 3)});
        s->school = &v == &kOrdinary ? ordinary::kSchool : v.text(50, 0);
        table(data::address())
            .write(1, {{QStringLiteral("sadmin5"), v.text(30, 4)},
                       {QStringLiteral("admin5"), v.text(60, 5)},
                       {QStringLiteral("admin6"), v.text(60, 6)},
                       {QStringLiteral("snhmoney"), v.text(30, 7)},
                       {QStringLiteral("nhmoney"), v.text(60, 8)},
                       // An acting executive at the longest values: the decision's second
                       // position line prints.
                       {QStringLiteral("padmin1"), &v == &kLongest ? 2 : 1}});
        cursor(QStringLiteral("address")).go(1);
    }
    ReceiptDef receipt(const Values& v, int seed) {
        ReceiptDef r;
        r.amount = v.receipt;
        // A real school buys from a limited partnership with its full address.
        const bool real = &v == &kOrdinary;
        r.ran = real ? ordinary::kShop : v.text(70, seed);
        r.add1 = real ? ordinary::kShopAddress : v.text(100, seed + 1);
        r.tel1 = real ? QStringLiteral("043-123456") : QStringLiteral("043-123456-9 ต่อ 12");
        r.bookno = QStringLiteral("ศธ 04002/12345");
        r.lagti = QStringLiteral("12345/2565");
        r.dayown = QDate(2021, 11, 28); // พฤศจิกายน, the longest month
        r.daybj = QDate(2021, 11, 28);
        return r;
    }
};

TEST_P(BudgetInk, EachPrintHoldsItsValuesClearOfItsRulesAndMargins) {
    InkPrints ink;
    ink.names = ordinary::names();
    ink.lists = {QStringLiteral("rejad104"), QStringLiteral("rejad105")};
    ink.longest = GetParam() == &kLongest;
    ink.readInOrder = {QStringLiteral("reanuyad")};
    {
        const Values* v = GetParam();
        seedProjects(*v);
        startWith(*v);
        // Posted receipts of one project over two full pages of the charged list and a third.
        std::vector<ReceiptDef> receipts;
        for (int i = 0; i < 2 * budget::kReceiptsPerPage + 3; ++i)
            receipts.push_back(receipt(*v, i));
        addReceipts(receipts);
        // Each receipt's shop with its address and telephone prints whole in its cell.
        for (const ReceiptDef& r : receipts)
            ink.wholeValues << budget::shopAddressPhone(r.ran, r.add1, r.tel1);

        // The receipt's use, before and after posting.
        for (bool posted : {false, true}) {
            ReceiptDef r = receipt(*v, 40);
            r.posted = posted;
            standOn(addReceipt(r));
            auto f = showForm<fbi110>();
            f->dateBox()->setDate(QDate(2021, 11, 28));
            for (int row = 1; row <= 4; ++row) {
                f->signers()->tick(row)->setChecked(true);
                f->signers()->rankBox(row)->setText(v->text(30, row));
                f->signers()->nameBox(row)->setText(v->text(60, row + 1));
                f->signers()->positionBox(row)->setText(v->text(60, row + 2));
            }
            EXPECT_TRUE(f->print(PrintTarget::Preview)) << posted;
        }

        // The summary of every project, both pages; the receipts of a department and of a project.
        {
            auto f = showForm<fjad106>();
            f->dateBox(fjad106::All)->setDate(QDate(2021, 11, 28));
            for (int page : {1, 2}) {
                f->pageSpinner(fjad106::All)->setValue(page);
                EXPECT_TRUE(f->printPage(PrintTarget::Preview)) << page;
            }
            for (fjad106::Page p : {fjad106::DepartmentReceipts, fjad106::ProjectReceipts}) {
                QTest::keyClick(f.get(), p == fjad106::DepartmentReceipts ? Qt::Key_F4 : Qt::Key_F6);
                ASSERT_EQ(f->pages()->currentPage(), p);
                MasterGrid* g = f->grid(p);
                g->setFocus(Qt::OtherFocusReason);
                g->setCurrentCell(1, 1); // department 2, its first project: the receipts' own
                QApplication::processEvents();
                f->dateBox(p)->setDate(QDate(2021, 11, 28));
                for (int page : {1, 2}) {
                    f->pageSpinner(p)->setValue(page);
                    EXPECT_TRUE(f->printPage(PrintTarget::Preview)) << p << " " << page;
                }
                QTest::keyClick(f.get(), Qt::Key_F2);
            }
        }

        // The request to carry out a project, every box as long as it takes, the decision refused
        // with its reason; then the form alone.
        {
            auto f = showForm<fanuyad101>();
            for (int t = fanuyad101::Office; t <= fanuyad101::Position2; ++t) {
                txtdata* b = f->box(fanuyad101::Text(t));
                // What a school writes a project is for: a purpose, not a person's name.
                const QString typed = t == fanuyad101::Purpose && v == &kOrdinary
                                          ? QStringLiteral("จัดซื้อวัสดุการเรียนการสอนกลุ่มสาระวิทยาศาสตร์")
                                          : v->text(b->width(), t);
                b->setText(b->isNumberMask() ? QString(b->width(), u'9') : typed);
            }
            f->dateBox()->setDate(QDate(2021, 11, 28));
            for (AmountBox a : {AmountBox::Allocated, AmountBox::Left, AmountBox::Asked,
                                AmountBox::Allocated2, AmountBox::Used2})
                enterAndLeave(f->amount(a), QString::fromLatin1(v->allocated), f->box(fanuyad101::Purpose));
            f->option(fanuyad101::Decision, 2)->click();
            f->box(fanuyad101::Reason)->setText(v->text(f->box(fanuyad101::Reason)->width(), 30));
            EXPECT_TRUE(f->print(2, PrintTarget::Preview));
            EXPECT_TRUE(f->print(3, PrintTarget::Preview));
        }
    }
    for (const char* layout : {"rejad102", "rejad103", "rejad104", "rejad105", "reanuyad"})
        ink.expectClean(QString::fromLatin1(layout), {.right = 20, .bottom = 20});
    // The program pages the two summaries itself: each print is one sheet. A sheet of 18 receipts
    // whose shops print with their whole address on two lines a row runs onto a second page.
    PageCheck pages(inkPass(), GetParam() == &kLongest);
    for (const InkPrints::Print& p : ink.prints)
        if (p.layout == u"rejad104" || p.layout == u"rejad105")
            pages.expect(p.layout, p.document.pages.size(), p.layout == u"rejad105" ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, BudgetInk, ::testing::Values(&kLongest, &kOrdinary),
                         [](const ::testing::TestParamInfo<const Values*>& i) {
                             return i.param == &kLongest ? std::string("Longest") : std::string("Ordinary");
                         });

} // namespace
} // namespace mrv::test
