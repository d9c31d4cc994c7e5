// The registers' prints as the report engine lays them out: the purchase-order register twenty
// marked cases at a time from the pointed one, and a month of the summary seven cases a page, with
// the officers' signatures on the last page only when so chosen. The PDFs are read back.
#include "core/sharedrows.h"
#include "registers/orderregister.h"
#include "registers/summary.h"
#include "registers/worktable.h"
#include "report/printers/printers.h"
#include "report/sessionsource.h"

#include "printing_fixture.h"

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

// Marks and fills cases of the year 67, prints them to PDF files in the test's folder and checks
// the text read back from those files. Both prints work on the session's master1 cursor:
// listMarkedCases or selectMonth first narrows it, then the print call takes its cases from that
// selection. The register print moves the record pointer, so each part of the list begins where
// the pointer stands, while the summary print is told its page number in SummaryPrint. Printing is
// installed after the year has been opened.
class RegisterPrintsTest : public RegisterPrintingTest {
protected:
    void SetUp() override {
        RegisterPrintingTest::SetUp();
        report::installSessionPrinting();
    }
    QString pdf(const QString& name) const { return tmp.filePath(name + QStringLiteral(".pdf")); }
    // Drops all white space, so that line breaks and gaps in the PDF's text do not matter. Both
    // sides of a comparison have to go through it.
    static QString flat(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }
};

TEST_F(RegisterPrintsTest, TheRegisterPrintsTwentyMarkedCasesFromThePointedOne) {
    // Cases 1 to 45 carry the mark and 46 to 50 do not, so the list has two full pages and a last
    // one of five. The two totals differ by a factor of 100, which shows in the print which of
    // them was taken: case 3 has 300 in total7sum and 3 in totalsum.
    for (int i = 1; i <= 50; ++i) {
        const bool mark = i <= 45;
        addCase(i == 46 ? Kind::Requisition : Kind::Purchase,
                {{"get1", mark ? kMark : kNoMark},
                 {"kidpasee", i % 2 ? 1 : 2},
                 {"total7sum", Decimal(100 * i)},
                 {"totalsum", Decimal(i)},
                 {"ran", QStringLiteral("ร้านที่ %1").arg(i)},
                 {"story", QStringLiteral("ขอซื้อวัสดุรายการที่ %1").arg(i)}});
    }
    ASSERT_EQ(listMarkedCases(master1()), 45);
    const QDate date(2024, 1, 5);
    const QString header = QStringLiteral("  ") + registerHeaderDefault(QStringLiteral("67"));
    // Prints from wherever master1 stands at the call and answers the case numbers found, with the
    // text. All 50 numbers are looked for, so a case outside the expected range would show up as
    // well.
    auto printed = [&](const QString& name) {
        EXPECT_TRUE(printRegister(master1(), header, date, PrintTarget::Pdf, pdf(name)));
        const QString text = report::testing::pdfText(pdf(name));
        std::vector<int> ids;
        // The number is looked for as addCase writes it into bar1, with six digits: case 7 as
        // 000007. The zeros keep it from matching amounts or shop numbers.
        for (int i = 1; i <= 50; ++i)
            if (text.contains(QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')))) ids.push_back(i);
        return std::pair{ids, text};
    };
    auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    // No go() comes before this print: listing the marked cases has left the pointer on the first
    // of them.
    const auto [first, text] = printed(QStringLiteral("first"));
    EXPECT_EQ(first, range(1, 20));
    EXPECT_TRUE(flat(text).contains(flat(QStringLiteral("ทะเบียนคุมใบสั่งซื้อ ปีงบประมาณ 2567"))));
    // The Buddhist year is the Gregorian one plus 543, so 2024 prints as 2567.
    EXPECT_TRUE(flat(text).contains(flat(QStringLiteral("วันที่ 5 มกราคม พ.ศ. 2567"))));
    // Each case's amount in its VAT mode: case 1 (mode 1) 100.00, case 2 (mode 2) 2.00.
    EXPECT_TRUE(text.contains(QStringLiteral("100.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("ร้านที่ 2")));
    EXPECT_EQ(report::testing::pdfPages(pdf(QStringLiteral("first"))), 1);
    report::testing::keepForViewing(pdf(QStringLiteral("first")), QStringLiteral("registers_rekumbuy"));
    // The pointer rests on the last case printed, not on the one after it. A second print from
    // here would repeat case 20, hence the go(21) below.
    EXPECT_EQ(master1().recno(), 20);

    master1().go(21);
    EXPECT_EQ(printed(QStringLiteral("second")).first, range(21, 40));
    master1().go(41);
    const auto [last, lastText] = printed(QStringLiteral("last"));
    EXPECT_EQ(last, range(41, 45));
    // The sum of the printed cases: 41, 43, 45 in mode 1 (x 100) and 42, 44 in mode 2.
    EXPECT_TRUE(lastText.contains(QStringLiteral("12,986.00"))) << lastText.toStdString();
    EXPECT_EQ(master1().recno(), 1); // the list ran out: back on its first case
}

TEST_F(RegisterPrintsTest, AMonthOfTheSummarySevenCasesAPageSignedOnTheLastOne) {
    // Eight cases are one more than a page holds, which makes a second page with a single case.
    for (int i = 1; i <= 8; ++i) {
        const qint64 id = addCase(Kind::Purchase, {{"d_skr", QDate(2024, 1, i)}});
        // The filter is lifted before going to the new record, so that no earlier selection
        // decides whether it can be reached. The boxes are then loaded from that record and saved
        // back to it, which is why go() has to come first.
        master1().setFilter({});
        master1().go(id);
        SummaryBoxes b = loadBoxes(cases::CaseRow::of(master1()));
        b.work = {QStringLiteral("จัดซื้อวัสดุงานที่ %1").arg(i), QStringLiteral("ภาคเรียนที่ 2"), QString()};
        b.budget = Decimal(1000 * i);
        b.method = QStringLiteral("เฉพาะเจาะจง");
        b.chosen = {QStringLiteral("ร้านสมใจ"), QStringLiteral("เสนอราคา %1.00 บาท").arg(1000 * i), QString()};
        saveBoxes(master1(), b);
    }
    ASSERT_TRUE(renumber(master1().table()));
    ASSERT_EQ(selectMonth(master1(), 1), 8);
    // The defaults are filled in first and then overwritten where the print is checked, so the
    // assignments have to follow this call. What is left alone, such as the title of the head
    // officer, stays as it was given.
    SummaryPrint p = summaryDefaults(addressRow(), s->work()[QStringLiteral("namepas")], QDate(2024, 1, 31));
    p.heading = QStringLiteral("มกราคม 2567");
    p.officer.name = QStringLiteral("นายสมหมาย ขยันดี");
    p.executive.name = QStringLiteral("นายผู้อำนวยการ ใจดี");
    p.executive.position1 = QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว");
    p.signatures = Signatures::LastPage;
    p.pages = summaryPages(8);
    p.page = 1;
    ASSERT_TRUE(printSummaryPage(master1(), p, PrintTarget::Pdf, pdf(QStringLiteral("page1"))));
    const QString one = report::testing::pdfText(pdf(QStringLiteral("page1")));
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(flat(one).contains(flat(QStringLiteral("จัดซื้อวัสดุงานที่ %1").arg(i)))) << i;
    EXPECT_FALSE(flat(one).contains(flat(QStringLiteral("จัดซื้อวัสดุงานที่ 8"))));
    EXPECT_TRUE(flat(one).contains(flat(QStringLiteral("สรุปผลการดำเนินการจัดซื้อจัดจ้างในรอบเดือนมกราคม 2567"))));
    EXPECT_TRUE(one.contains(QStringLiteral("หน้า 1/2")));
    // The budget of the seventh case. The thousands comma tells it from the shop's offer, whose
    // text was typed as 7000.00.
    EXPECT_TRUE(one.contains(QStringLiteral("7,000.00")));
    EXPECT_FALSE(flat(one).contains(flat(QStringLiteral("นายสมหมาย ขยันดี")))); // no signatures on page 1
    report::testing::keepForViewing(pdf(QStringLiteral("page1")), QStringLiteral("registers_re2skr2"));

    // The same settings serve again with another page number. master1 is not moved in between, as
    // the page is chosen by p.page and not by the pointer.
    p.page = 2;
    ASSERT_TRUE(printSummaryPage(master1(), p, PrintTarget::Pdf, pdf(QStringLiteral("page2"))));
    const QString two = report::testing::pdfText(pdf(QStringLiteral("page2")));
    EXPECT_TRUE(flat(two).contains(flat(QStringLiteral("จัดซื้อวัสดุงานที่ 8"))));
    EXPECT_FALSE(flat(two).contains(flat(QStringLiteral("จัดซื้อวัสดุงานที่ 7"))));
    // The brackets belong to the signature line, so this finds the officer's name where it is
    // signed.
    EXPECT_TRUE(flat(two).contains(flat(QStringLiteral("(นายสมหมาย ขยันดี)"))));
    EXPECT_TRUE(flat(two).contains(flat(QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"))));
    EXPECT_TRUE(flat(two).contains(flat(QStringLiteral("หัวหน้าเจ้าหน้าที่"))));
    EXPECT_EQ(report::testing::pdfPages(pdf(QStringLiteral("page2"))), 1);
    report::testing::keepForViewing(pdf(QStringLiteral("page2")), QStringLiteral("registers_re2skr1"));
    EXPECT_EQ(master1().count(), 8); // the month's selection as it was
}

} // namespace
} // namespace mrv::test
