// Every catalogue and consumables-account print made through its own rules with the longest values
// its fields take (texts at their full width, the largest amounts, a second page where the print has
// rows) and again at an ordinary length; no ink of a text meets a line, a rule or another text, and
// none enters the right or bottom margin (support/ink.h).
#include "catalogue/accountcard.h"
#include "catalogue/browser.h"
#include "catalogue/discrepancy.h"
#include "catalogue/highlow.h"
#include "catalogue/issues.h"
#include "catalogue/marks.h"
#include "catalogue/pageprint.h"
#include "catalogue/prints.h"
#include "catalogue/snapshot.h"
#include "catalogue/yearend.h"
#include "data/kgroup.h"
#include "data/namebu.h"
#include "support/inkprints.h"
#include "support/longthai.h"

#include "accounts_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Browser;
using catalogue::BrowserMode;

constexpr int kTypes = 36;  // past a page of the type list
constexpr int kKinds = 40;  // past a page of every kind list, label sheet and year-end listing
constexpr int kIssues = 45; // past a page of the issue list and three pages of the account card

// Pages that cannot keep 20 mm at their foot or right and still hold what the page must: the
// margin they keep, mm. The label sheet fills the label paper edge to edge.
const QHash<QString, ink::Limits> kKept = {
    {QStringLiteral("repd201"), {.right = 5, .bottom = 3}},
};

struct Length {
    const char* name;
    bool longest;
};
void PrintTo(const Length& l, std::ostream* os) {
    *os << l.name;
}

class CatalogueInk : public AccountsTest, public ::testing::WithParamInterface<Length> {
protected:
    bool longest() const { return GetParam().longest; }
    // A text as long as its field takes, or an ordinary one.
    QString text(int width, int seed) const {
        return longest() ? longThai(width, seed) : ordinaryThai(width, seed);
    }
    Decimal amount() const { return Decimal(longest() ? "999999999.99" : "12345.50"); }
    Decimal smaller() const { return Decimal(longest() ? "1234567.89" : "12.50"); }

    void SetUp() override {
        AccountsTest::SetUp();
        auto d = machine(1);
        for (int t = 1; t <= kTypes; ++t)
            addType(*d, Register::Consumables, catalogue::typeCode(t), text(50, t));
        for (int k = 1; k <= kKinds; ++k)
            addKind(*d, Register::Consumables, catalogue::typeCode(1), catalogue::kindCode(k),
                    text(50, k + 3),
                    {{"size", text(35, k + 5)},
                     {"unit", text(10, k + 7)},
                     {"place", text(35, k + 9)},
                     {"code", longest() ? QStringLiteral("KX-%1-9999999").arg(k, 2, 10, QLatin1Char('0'))
                                        : QStringLiteral("K-%1").arg(k)},
                     {"n_high65", amount()},
                     {"n_low65", amount()},
                     // The first kind's card receives the largest quantity: its balance stays a figure.
                     {"konglear65", k == 1 ? Decimal(0) : amount()}});
        addType(*d, Register::Durable, "00003", text(50, 2));
        for (int k = 1; k <= 31; ++k)
            addKind(*d, Register::Durable, "00003", catalogue::kindCode(k), text(50, k + 11));
        for (int g = 1; g <= 30; ++g)
            addGoods(*d, QStringLiteral("88500%1000000").arg(g, 2, 10, QLatin1Char('0')),
                     QStringLiteral("10000100000%1").arg(g, 2, 10, QLatin1Char('0')), text(50, g),
                     text(10, g + 2));

        d->table(data::kgroup())
            ->append({{"recno_id", 2},
                      {"idno", 2},
                      {"bar", "002"},
                      {"part", text(50, 4)},
                      {"yopart", text(15, 5)}});
        const catalogue::Receiver to{2, text(15, 5), 7, text(30, 6), text(60, 7)};
        d->table(data::namebu(), 65)->append({{"idno", 7}, {"sname", to.rank}, {"name", to.name}});
        const KindKey first = kindOf(1, 1);
        post(*d, 65,
             catalogue::receiveMovement(first, 999999, 99999, QDate(2021, 11, 28), text(50, 8), text(19, 9),
                                        amount(), amount()));
        for (int n = 1; n <= kIssues; ++n) {
            const qint64 row =
                post(*d, 65,
                     catalogue::issueMovement(
                         MovementSource::Cut, first, 999000 + n, 1, QDate(2021, 11, 28).addDays(n), to,
                         QStringLiteral("%1/2565").arg(longest() ? 999990 + n : n), smaller()));
            d->table(data::typd12(), 65)->write(row, {{"note", text(12, n)}}); // the card's note column
        }
    }
};

TEST_P(CatalogueInk, EveryPrintIsClean) {
    start();
    s->school = longest() ? text(50, 1) : ordinary::kSchool;
    InkPrints ink;
    ink.names = ordinary::names();
    ink.lists = {QStringLiteral("repd101"),   QStringLiteral("repd102"),  QStringLiteral("repd202"),
                 QStringLiteral("rebarcode"), QStringLiteral("rechk101"), QStringLiteral("rechk102"),
                 QStringLiteral("rechk103"),  QStringLiteral("repd103"),  QStringLiteral("repd301")};
    ink.longest = longest();
    const auto pdfStem = [&](const QString& layout) { return tmp.filePath(layout); };
    // As many continue questions as the listings ask: each goes on.
    s.desktop.messages.answers = std::deque<Answer>(20, Answer::Ok);

    // The type lists, the kind pages, the goods list.
    {
        Browser b(BrowserMode::Keep, catalogue::Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(1));
        ASSERT_TRUE(catalogue::printTypeList(Register::Consumables, PrintTarget::Pdf, pdf("types")));
        b.firstKind();
        for (int page = 1; page <= 3; ++page)
            ASSERT_TRUE(catalogue::printKindPage(Register::Consumables, PrintTarget::Pdf, pdf("kinds")));
        ASSERT_FALSE(b.chooseOption(3));
        ASSERT_TRUE(catalogue::printTypeList(Register::Durable, PrintTarget::Pdf, pdf("durabletypes")));
        ASSERT_FALSE(b.typeNumberLeft(3));
        b.firstKind();
        for (int page = 1; page <= 2; ++page)
            ASSERT_TRUE(catalogue::printKindPage(Register::Durable, PrintTarget::Pdf, pdf("durable")));
    }
    work("sinka").setOrder("sinkand1");
    ASSERT_TRUE(work("sinka").top());
    ASSERT_TRUE(catalogue::printGoodsList(1, PrintTarget::Pdf, pdf("goods")));

    // The label sheets of every marked kind.
    {
        catalogue::LabelMarks m(Register::Consumables, catalogue::Access::Upkeep);
        m.markAll(true);
        ASSERT_EQ(m.enterMarked(), 2);
        for (int page = 1; page <= 2; ++page)
            ASSERT_TRUE(m.printPage(page, PrintTarget::Pdf, pdf("labels")));
        m.leaveMarked();
    }

    // The listings of every kind: the balances at 30 September, the high and low levels.
    ASSERT_TRUE(
        catalogue::printYearEnd(catalogue::PrintMode::FormAndData, PrintTarget::Pdf, pdfStem("sept")));
    {
        catalogue::HighLowReport r;
        ASSERT_TRUE(r.print(false, PrintTarget::Pdf, pdfStem("highlow")));
    }

    // The annual check's discrepancy list over two pages.
    {
        catalogue::DiscrepancyList l;
        for (int n = 1; n <= 36; ++n) {
            l.add();
            ASSERT_TRUE(l.cellLeft("raykan", text(50, n)));
            for (const char* field : {"agsanrub", "banrub", "agsanjay", "banjay"})
                ASSERT_TRUE(l.cellLeft(QString::fromLatin1(field), amount()));
            ASSERT_TRUE(l.cellLeft("other", text(15, n + 1)));
        }
        catalogue::DiscrepancyPrint p;
        ASSERT_EQ(p.pageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            p.setPage(page);
            ASSERT_TRUE(p.print(PrintTarget::Pdf, pdf("check")));
        }
    }

    // The account card of the first kind, each of its pages, under the longest headings.
    {
        Browser b(BrowserMode::Keep, catalogue::Access::Upkeep);
        ASSERT_FALSE(b.typeNumberLeft(1));
        ASSERT_FALSE(b.kindNumberLeft(1));
        ASSERT_TRUE(catalogue::buildCatalogueAccount(b).built);
        catalogue::AccountPagePrint p;
        p.headings().typeAffiliation(text(catalogue::kHeadingWidth, 3));
        p.headings().typeUnit(text(catalogue::kHeadingWidth, 4));
        ASSERT_EQ(p.pageCount(), 4);
        for (int page = 1; page <= p.pageCount(); ++page) {
            p.setPage(page);
            ASSERT_TRUE(p.print(PrintTarget::Pdf, pdf("card")));
        }
    }

    // The issues to the department and to the person, every page.
    {
        ASSERT_NO_FATAL_FAILURE(openIssueAccount(1, 1));
        {
            catalogue::IssueList l(catalogue::ReceiverKind::Department);
            ASSERT_TRUE(l.print(Answer::Ok, PrintTarget::Pdf, pdf("issues"))); // one page from the first row
            ASSERT_TRUE(l.print(Answer::Cancel, PrintTarget::Pdf, pdf("issues")));
        }
        catalogue::IssueList l(catalogue::ReceiverKind::Person);
        ASSERT_TRUE(l.print(Answer::Cancel, PrintTarget::Pdf, pdf("issues")));
    }

    for (const char* name : {"repd101", "repd102", "repd202", "rebarcode", "repd201", "rechk101", "rechk103",
                             "rechk102", "repd103", "repd301"}) {
        const QString layout = QString::fromLatin1(name);
        ink.expectClean(layout, kKept.value(layout, {.right = 20, .bottom = 20}));
    }
    // Each page count as the rows ask for, at either length.
    const auto pages = [&](const char* layout) {
        std::vector<size_t> out;
        for (const auto& p : ink.prints)
            if (p.layout == QLatin1String(layout)) out.push_back(p.document.pages.size());
        return out;
    };
    // (at the longest values, a page whose wrapped rows run over it goes on on another).
    const auto expectPages = [&](const char* layout, const std::vector<size_t>& expected) {
        const std::vector<size_t> got = pages(layout);
        if (!longest()) {
            EXPECT_EQ(got, expected) << layout;
            return;
        }
        ASSERT_EQ(got.size(), expected.size()) << layout;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_GE(got[i], expected[i]) << layout;
    };
    expectPages("repd101", {1, 1});
    expectPages("repd102", {1, 1, 1});
    expectPages("rebarcode", {1});
    expectPages("rechk101", {1, 1});
    expectPages("rechk102", {1, 1});
    expectPages("rechk103", {1, 1});
    expectPages("repd301", {1, 2, 2});
}

// A balance wider than its place in the listing's line is stars there, as on the account card; the
// listings print the stars, never the 0.00 that reading them as a number gives.
using ListingBalances = AccountsTest;

TEST_F(ListingBalances, ABalanceTooWideForItsPlacePrintsStars) {
    {
        auto d = machine(1);
        addType(*d, Register::Consumables, "00001", QStringLiteral("วัสดุสำนักงาน"));
        addKind(*d, Register::Consumables, "00001", "0000001", QStringLiteral("กระดาษ"),
                {{"unit", QStringLiteral("รีม")}, {"konglear65", Decimal("999999999.99")}});
        post(*d, 65, received(kindOf(1, 1), QDate(2022, 1, 5), Decimal("999999999.99"), Decimal(1)));
    }
    start();
    ASSERT_TRUE(
        catalogue::printYearEnd(catalogue::PrintMode::FormAndData, PrintTarget::Pdf, tmp.filePath("sept")));
    catalogue::HighLowReport r;
    ASSERT_TRUE(r.print(false, PrintTarget::Pdf, tmp.filePath("levels")));
    for (const char* file : {"sept-1.pdf", "levels-1.pdf"}) {
        SCOPED_TRACE(file);
        const QString text = flatText(tmp.filePath(QString::fromLatin1(file)));
        EXPECT_TRUE(text.contains(QStringLiteral("************รีม"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("0.00รีม")));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, CatalogueInk,
                         ::testing::Values(Length{"Longest", true}, Length{"Ordinary", false}),
                         [](const ::testing::TestParamInfo<Length>& i) { return std::string(i.param.name); });

} // namespace
} // namespace mrv::test
