// The registers' and the case tools' list prints through the program's own print calls, with the
// longest values their fields take (texts as long as each field, the largest amounts, a full page of
// rows) and again with ordinary ones: no ink of a text meets a line, a rule or another text, or
// enters the 20 mm right or bottom margin (support/ink.h). The purchase-order register, the monthly
// summary with and without its signatures, the case chooser's list and the price history.
#include "cases/casechooser.h"
#include "cases/codes.h"
#include "cases/pricehistory.h"
#include "core/sharedrows.h"
#include "core/slots.h"
#include "registers/orderregister.h"
#include "registers/summary.h"
#include "registers/worktable.h"

#include "printing_fixture.h"
#include "support/inkprints.h"
#include "support/longthai.h"

#include <functional>

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

// The two lengths every print is tried at.
struct Length {
    const char* name;
    bool longest;
    // A text of a field `width` characters wide: all of it, or about 30 characters.
    QString text(int width, int seed) const {
        return longest ? longThai(width, seed) : ordinaryThai(width, seed);
    }
    // An amount of a 14,2 field.
    Decimal amount() const { return Decimal(longest ? "99999999999.99" : "12345.50"); }
};
constexpr Length kLengths[] = {{"longest values", true}, {"ordinary values", false}};

// Pages that cannot keep 20 mm and still hold what they must: the margin they keep, mm. The
// summary's signed page holds seven cases of three lines and the three signers under them, the
// chooser's list 28 cases under its heads, on one landscape page.
struct Kept {
    double right = 20, bottom = 20;
};
const QHash<QString, Kept> kKept = {{QStringLiteral("re2skr1"), {.bottom = 7}},
                                    {QStringLiteral("rebised"), {.bottom = 10}}};

class RegisterInk : public RegisterPrintingTest {
public:
    using RegisterPrintingTest::master1;
    using RegisterPrintingTest::master2;
    using RegisterPrintingTest::s;
    using RegisterPrintingTest::table;

    // Cases 1 .. n of kind `kind`, written anew at the length each time (the first time appended).
    void writeCases(int n, Kind kind, const Length& len,
                    const std::function<db::Assignments(int)>& more = {}) {
        auto t = table(data::master1());
        for (int i = 1; i <= n; ++i) {
            db::Assignments row = {
                {QStringLiteral("ran"), len.text(70, i)},
                {QStringLiteral("story"), len.text(100, i + 1)},
                {QStringLiteral("bookno"),
                 len.longest ? QStringLiteral("เล่มที่ ๑๒๓๔๕๖๗๘๙๐๑๒") : QStringLiteral("12")},
                {QStringLiteral("lagti"),
                 len.longest ? QStringLiteral("เลขที่ ๑๒๓๔๕๖๗๘๙๐๑๒๓") : QStringLiteral("345")},
                {QStringLiteral("daybj_t"), QStringLiteral("28/11/2567")},
                {QStringLiteral("total7sum"), len.amount()},
                {QStringLiteral("totalsum"), len.amount()},
                {QStringLiteral("typenewold"), len.text(16, i + 2)},
                {QStringLiteral("bab"), i % 2 ? QStringLiteral("อื่นๆ") : len.text(25, i + 3)},
                {QStringLiteral("n_bab"), len.text(50, i + 4)},
                {QStringLiteral("order"), len.longest ? 99999 : 12},
                {QStringLiteral("kidpasee"), i % 2 ? 1 : 2}};
            if (more)
                for (auto& a : more(i))
                    row.push_back(a);
            if (t->reccount() < i)
                addCase(kind, row);
            else
                t->write(i, row);
        }
        master1().refresh();
    }
};

// --- the purchase-order register: 20 marked cases a print, from the pointed one
void printRegisterOf(RegisterInk& t, const Length& len) {
    t.writeCases(22, Kind::Purchase, len, [](int) {
        return db::Assignments{{QStringLiteral("get1"), kMark}};
    });
    ASSERT_EQ(listMarkedCases(t.master1()), 22);
    const QString header = len.longest ? longThai(150, 9) : registerHeaderDefault(QStringLiteral("67"));
    EXPECT_TRUE(printRegister(t.master1(), header, QDate(2024, 11, 28), PrintTarget::Preview));
}

// --- the monthly summary: eight cases, seven a page, signed on the last page and on every page
void printSummaryOf(RegisterInk& t, const Length& len) {
    t.writeCases(8, Kind::Purchase, len, [](int i) {
        return db::Assignments{{QStringLiteral("d_skr"), QDate(2024, 1, i)}};
    });
    for (qint64 id = 1; id <= 8; ++id) {
        t.master1().setFilter({});
        t.master1().go(id);
        SummaryBoxes b;
        const int seed = int(id);
        for (int i = 0; i < 3; ++i) {
            b.work[size_t(i)] = len.text(120, seed + i);
            b.bidders[size_t(i)] = len.text(120, seed + i + 3);
            b.chosen[size_t(i)] = len.text(120, seed + i + 6);
            b.reasons[size_t(i)] = len.text(i == 0 ? 34 : 33, seed + i + 9);
        }
        b.budget = len.amount();
        b.reference = len.amount();
        b.method = len.text(15, seed + 12);
        b.contractLine = len.text(50, seed + 13);
        b.contractDate = len.text(50, seed + 14);
        b.agency = {len.text(50, seed + 15), len.text(50, seed + 16)};
        saveBoxes(t.master1(), b);
    }
    ASSERT_TRUE(renumber(t.master1().table()));
    ASSERT_EQ(selectMonth(t.master1(), 1), 8);
    SummaryPrint p =
        summaryDefaults(addressRow(), t.s->work()[QStringLiteral("namepas")], QDate(2024, 11, 28));
    p.heading = len.text(100, 3);
    for (Signer* s : {&p.officer, &p.head, &p.executive}) {
        s->rank = len.text(30, 4);
        s->name = len.text(60, 5);
        s->date = QDate(2024, 11, 28);
    }
    p.executive.position1 = len.text(70, 6);
    p.executive.position2 = len.text(70, 7);
    p.pages = summaryPages(8);
    // The least and the largest table size, the executive on one position line and on two.
    for (const int size : {12, 14})
        for (const Signatures signs : {Signatures::LastPage, Signatures::EveryPage})
            for (int page = 1; page <= p.pages; ++page) {
                p.fontSize = size;
                p.executiveTwoLines = size == 14;
                p.signatures = signs;
                p.page = page;
                EXPECT_TRUE(printSummaryPage(t.master1(), p, PrintTarget::Preview));
            }
}

// --- the case chooser's list: 28 cases from the current one
void printChooserOf(RegisterInk& t, const Length& len) {
    t.writeCases(30, Kind::Hire, len);
    cases::CaseChooser chooser = cases::CaseChooser::open();
    chooser.chooseOption(1);
    EXPECT_TRUE(chooser.print(PrintTarget::Preview));
}

// --- the price history: 19 lines of one code from the current one
void printPriceHistoryOf(RegisterInk& t, const Length& len) {
    const QString code = QStringLiteral("1000010000001");
    auto lines = t.table(data::master2());
    for (int n = 1; n <= 21; ++n) {
        const db::Assignments row = {{QStringLiteral("idno"), len.longest ? 999999 : n},
                                     {QStringLiteral("order"), 1},
                                     {QStringLiteral("codeown"), code},
                                     {QStringLiteral("raykan"), len.text(50, n)},
                                     {QStringLiteral("unit"), len.amount()},
                                     {QStringLiteral("nameunit"), len.text(10, n + 1)},
                                     {QStringLiteral("perunit"), len.amount()},
                                     {QStringLiteral("tsum"), len.amount()},
                                     {QStringLiteral("perunit7"), len.amount()},
                                     {QStringLiteral("tsum7"), len.amount()}};
        if (lines->reccount() < n)
            lines->append(row);
        else
            lines->write(n, row);
    }
    t.master2().refresh();
    Session& s = *t.s;
    s.dta(slot::kCaseId) = 1; // the hub's case, whose lines the history gives back
    s.dta(7) = code;
    s.dta(8) = QStringLiteral("1") + len.text(50, 1);
    s.dta(9) = QStringLiteral("00001") + len.text(50, 2);
    s.dta(10) = QStringLiteral("0000001") + len.text(50, 3);
    cases::PriceHistory history = cases::PriceHistory::open();
    EXPECT_TRUE(history.print(PrintTarget::Preview));
    history.close();
}

struct InkCase {
    const char* name;
    QStringList layouts;
    void (*print)(RegisterInk&, const Length&);
    // The prints come in stacks of this many sheets, printed one by one in order (0: none).
    size_t stack = 0;
};

const InkCase kCases[] = {
    {"OrderRegister", {QStringLiteral("rekumbuy")}, printRegisterOf},
    {"Summary", {QStringLiteral("re2skr1"), QStringLiteral("re2skr2")}, printSummaryOf, 2},
    {"CaseChooser", {QStringLiteral("rebised")}, printChooserOf},
    {"PriceHistory", {QStringLiteral("reraka")}, printPriceHistoryOf},
};

void PrintTo(const InkCase& c, std::ostream* os) {
    *os << c.name;
}

class RegisterInkOf : public RegisterInk, public ::testing::WithParamInterface<InkCase> {};

TEST_P(RegisterInkOf, PrintsLongAndOrdinaryValuesClean) {
    for (const Length& len : kLengths) {
        SCOPED_TRACE(len.name);
        InkPrints ink;
        ink.pass = QString::fromLatin1(len.name);
        ink.names = ordinary::names();
        ink.lists = {QStringLiteral("rekumbuy"), QStringLiteral("re2skr1"), QStringLiteral("re2skr2"),
                     QStringLiteral("rebised"), QStringLiteral("reraka")};
        ink.longest = len.longest;
        s->school = len.longest ? longThai(50) : ordinary::kSchool;
        GetParam().print(*this, len);
        if (HasFatalFailure()) return;
        for (const QString& layout : GetParam().layouts) {
            const Kept kept = kKept.value(layout);
            ink.expectClean(layout, {.right = kept.right, .bottom = kept.bottom});
        }
        // Each stack of sheets is labelled as the one stack it is, whatever pages its sheets take.
        if (const size_t n = GetParam().stack) {
            for (size_t first = 0; first + n <= ink.prints.size(); first += n) {
                std::vector<const report::Document*> sheets;
                for (size_t i = first; i < first + n; ++i)
                    sheets.push_back(&ink.prints[i].document);
                const auto found = ink::stackLabels(sheets);
                EXPECT_TRUE(found.empty()) << "the stack from print " << first << ":\n"
                                           << ink::describe(found).toStdString();
            }
        }
        // At ordinary values every print keeps to one page.
        if (!len.longest) {
            PageCheck pages(inkPass(ink.pass));
            for (const InkPrints::Print& p : ink.prints)
                pages.expect(p.layout, p.document.pages.size(), 1);
        }
    }
}

// A month as a school fills it: fourteen cases, the work of each on two lines from the request's
// subject, the bidders, the one chosen and the rest as the link button F11 fills them, the names a
// real school prints. Printed sheet by sheet as the form prints them, the signers on the last: each
// sheet of seven keeps its one page, no cell below its floor, and the stack reads 1/2, 2/2.
TEST_F(RegisterInk, AMonthAtASchoolsLengthsKeepsASheetOfSevenOnAPageAndLabelsTheStack) {
    s->school = ordinary::kSchool;
    // Every other case bought from a second shop: each row keeps its own shop whole, not only the
    // current case's.
    const QString kOtherShop = QStringLiteral("ห้างหุ้นส่วนจำกัด มหาสารคามพาณิชย์");
    const QStringList subjects = {
        QStringLiteral("จัดซื้อวัสดุการเรียนการสอนกลุ่มสาระการเรียนรู้วิทยาศาสตร์และเทคโนโลยี ภาคเรียนที่ 2 ปีการศึกษา 2566"),
        QStringLiteral("จัดจ้างซ่อมแซมเครื่องปรับอากาศห้องปฏิบัติการคอมพิวเตอร์ อาคาร 3 จำนวน 4 เครื่อง"),
    };
    for (int i = 1; i <= 14; ++i) {
        const qint64 id = addCase(Kind::Purchase, {{"d_skr", QDate(2024, 1, i)},
                                                   {"story", subjects[i % 2]},
                                                   {"ran", i % 2 ? ordinary::kShop : kOtherShop},
                                                   {"add1", ordinary::kShopAddress},
                                                   {"bab", cases::kMethodSpecific},
                                                   {"namepart", QStringLiteral("กลุ่มบริหารงานวิชาการ")},
                                                   {"totalsum", Decimal(ordinary::kAmount)},
                                                   {"total", Decimal(ordinary::kAmount)},
                                                   {"ktotalsum", Decimal(ordinary::kAmount)}});
        master1().setFilter({});
        master1().go(id);
        const cases::CaseRow row = cases::CaseRow::of(master1());
        SummaryBoxes b = loadBoxes(row);
        link(b, Link::All, row);
        saveBoxes(master1(), b);
    }
    ASSERT_TRUE(renumber(master1().table()));
    ASSERT_EQ(selectMonth(master1(), 1), 14);
    SummaryPrint p = summaryDefaults(addressRow(), s->work()[QStringLiteral("namepas")], QDate(2024, 1, 31));
    p.heading = QStringLiteral("มกราคม 2567");
    p.officer.name = ordinary::kCommittee[0];
    p.head.name = ordinary::kCommittee[1];
    p.executive.name = ordinary::kDirector;
    p.executive.position1 = ordinary::kDirectorPosition;
    p.signatures = Signatures::LastPage;
    p.pages = summaryPages(14);
    ASSERT_EQ(p.pages, 2);

    InkPrints ink;
    ink.pass = QStringLiteral("ordinary values");
    ink.names = ordinary::names() << kOtherShop;
    ink.lists = {QStringLiteral("re2skr1"), QStringLiteral("re2skr2")};
    for (int page = 1; page <= p.pages; ++page) {
        p.page = page;
        ASSERT_TRUE(printSummaryPage(master1(), p, PrintTarget::Preview));
    }
    ASSERT_EQ(ink.prints.size(), 2u);
    EXPECT_EQ(ink.prints[0].layout, QStringLiteral("re2skr2"));
    EXPECT_EQ(ink.prints[1].layout, QStringLiteral("re2skr1"));
    ink.expectClean(QStringLiteral("re2skr2"));
    ink.expectClean(QStringLiteral("re2skr1"),
                    {.right = 20, .bottom = kKept.value(QStringLiteral("re2skr1")).bottom});
    const auto found = ink::stackLabels({&ink.prints[0].document, &ink.prints[1].document});
    EXPECT_TRUE(found.empty()) << ink::describe(found).toStdString();
    for (const InkPrints::Print& printed : ink.prints)
        EXPECT_EQ(printed.document.pages.size(), 1u) << printed.layout.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Prints, RegisterInkOf, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InkCase>& i) {
                             return std::string(i.param.name);
                         });

} // namespace
} // namespace mrv::test
