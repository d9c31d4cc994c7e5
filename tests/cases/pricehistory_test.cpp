// The price history: every line of the year with the pointed line's code, in the order the lines
// lie, opened from the hub and given back to it; the print of 19 rows from the current one.
#include "cases/pricehistory.h"

#include "cases/hub.h"

#include "../report/report_support.h"
#include "toolsfixture.h"

#include <QFile>

namespace mrv::test {
namespace {

using namespace cases;

// Appends lines straight to master2 and checks which of them the price history shows, prints and
// gives back. In the first test a press in the hub leaves the code in dta and calls back with a
// form name, and the history opens and closes inside that callback. The second test has no hub and
// fills dta itself before opening. Both walk master2 afterwards, because the history narrows that
// shared cursor to one code and must return it limited to one case.
class PriceHistoryTest : public CaseToolsTest {
protected:
    // The quantity is fixed at three, so 107.00 gives a line total of 321.00. The order is 1 on
    // these lines, so it cannot explain the sequence a test sees.
    void line(qint64 idno, const QString& code, const QString& name, const char* perunit,
              const char* perunit7) {
        const Decimal p(perunit), p7(perunit7), three(3);
        table(data::master2())
            ->append({{QStringLiteral("idno"), idno},
                      {QStringLiteral("order"), 1},
                      {QStringLiteral("codeown"), code},
                      {QStringLiteral("raykan"), name},
                      {QStringLiteral("unit"), three},
                      {QStringLiteral("nameunit"), QStringLiteral("รีม")},
                      {QStringLiteral("perunit"), p},
                      {QStringLiteral("tsum"), p * three},
                      {QStringLiteral("perunit7"), p7},
                      {QStringLiteral("tsum7"), p7 * three}});
    }
};

TEST_F(PriceHistoryTest, EveryLineOfTheCodeFromTheHubAndBack) {
    start();
    catalogue();
    const QString paper = QString::fromLatin1(kPaperCode);
    newCase({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    newCase({Kind::Donation, {}, {}, {}, {}});
    newCase({Kind::Hire, Character::New, Method::Specific, {}, {}});
    // Record numbers follow these calls: the paper lies in 1, 2, 5 and 6, and case 1 owns 2, 4 and
    // 5. Appending case 2 first tells record order from case order.
    line(2, paper, QStringLiteral("กระดาษบริจาค"), "0", "0");
    line(1, paper, QStringLiteral("กระดาษ ร้านสมใจ"), "100.00", "107.00");
    line(3, QString::fromLatin1(kPrinterCode), kPrinter, "5000.00", "5350.00");
    line(1, QString::fromLatin1(kPrinterCode), kPrinter, "4900.00", "5243.00");
    line(1, paper, QStringLiteral("กระดาษ ร้านสมใจ ครั้งที่ 2"), "98.50", "105.40");
    line(3, paper, QStringLiteral("กระดาษ ปีก่อน"), "90.00", "96.30");
    table(data::master2())->setDeleted(6, true); // a freed row is no line
    // newCase left master1 on case 3, and storeCounts writes to the row the cursor stands on.
    master1().go(1);
    storeCounts(3, 3);

    // The second callback runs the history where the program would show its form, so the press
    // returns only after the history has closed.
    Hub hub([](const QString&) { return true; },
            [&](const QString& form) {
                ASSERT_EQ(form, QStringLiteral("fbi111"));
                PriceHistory history = PriceHistory::open();
                // The 13 digits split as 1 + 00001 + 0000001, with a name beside each part.
                EXPECT_EQ(history.boxes(),
                          (CodeBoxes{paper, "1", "บัญชีวัสดุสิ้นเปลือง", "00001", "วัสดุสำนักงาน", "0000001", kPaper}));
                std::vector<QStringList> rows;
                for (bool ok = master2().top(); ok; ok = master2().next())
                    rows.push_back(PriceHistory::cells(master2()));
                EXPECT_EQ(
                    rows,
                    (std::vector<QStringList>{
                        {"2", "กระดาษบริจาค", "3.00", "รีม", "0.00", "0.00", "0.00", "0.00"},
                        {"1", "กระดาษ ร้านสมใจ", "3.00", "รีม", "100.00", "300.00", "107.00", "321.00"},
                        {"1", "กระดาษ ร้านสมใจ ครั้งที่ 2", "3.00", "รีม", "98.50", "295.50", "105.40", "316.20"},
                    }));
                history.close();
            });
    hub.open();
    hub.refresh();
    hub.pointAt(5); // the second paper line of the case
    EXPECT_EQ(hub.pressPriceHistory(), PressOutcome::Opened);
    EXPECT_EQ(s->dta(7), db::Value(paper));
    // The history's walk ran past its last row, yet the pointer is back on the line that was
    // pressed.
    EXPECT_EQ(master2().recno(), 5);
    std::vector<qint64> caseLines;
    for (bool ok = master2().top(); ok; ok = master2().next())
        caseLines.push_back(master2().recno());
    // Record 4 is the printer and record 1 belongs to case 2, so this result proves a view by case
    // and no longer by code.
    EXPECT_EQ(caseLines, (std::vector<qint64>{2, 4, 5}));
    EXPECT_EQ(priceHistoryTitle(QStringLiteral("67")), QStringLiteral("ราคาย้อนหลัง ปีงบประมาณ 67"));
    EXPECT_EQ(PriceHistory::headers().size(), 8);
}

TEST_F(PriceHistoryTest, PrintsNineteenRowsFromTheCurrentOne) {
    start();
    // QFile::copy does not create folders and would fail without this one.
    QDir(in.program).mkpath(QStringLiteral("reports"));
    ASSERT_TRUE(QFile::copy(report::testing::reportsFolder() + QStringLiteral("/reraka.json"),
                            in.program + QStringLiteral("/reports/reraka.json")));
    const QString paper = QString::fromLatin1(kPaperCode);
    for (int n = 1; n <= 30; ++n)
        line(n % 3 + 1, paper, QStringLiteral("กระดาษครั้งที่ %1").arg(n), "100.00", "107.00");
    // Stands in for the hub's context: the code, then its three parts, each packed directly in
    // front of its name.
    s->dta(7) = paper;
    s->dta(8) = QStringLiteral("1บัญชีวัสดุสิ้นเปลือง");
    s->dta(9) = QStringLiteral("00001วัสดุสำนักงาน");
    s->dta(10) = QStringLiteral("0000001") + kPaper;
    s->dta(51) = 1;
    PriceHistory history = PriceHistory::open();
    // Four steps from record 1 reach record 5, so 19 rows end at 5 + 18 = 23.
    for (int i = 1; i < 5; ++i)
        master2().next();

    const QString pdf = tmp.filePath(QStringLiteral("reraka.pdf"));
    ASSERT_TRUE(history.print(PrintTarget::Pdf, pdf));
    // Runs of blanks and line ends as single blanks, however the text layer spaces its words.
    const QString text = report::testing::pdfText(pdf).simplified();
    for (const char* expected : {"ราคาย้อนหลัง ปีงบประมาณ 2567", "รหัสโอนลงทะเบียน", "1000010000001",
                                 "บัญชีวัสดุสิ้นเปลือง", "00001 วัสดุสำนักงาน", "ไม่รวมภาษี", "รวมภาษี", "321.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(kPaper));
    for (int n = 1; n <= 30; ++n)
        EXPECT_EQ(text.contains(QStringLiteral("กระดาษครั้งที่ %1 ").arg(n)), n >= 5 && n <= 23) << n;
    EXPECT_EQ(report::testing::pdfPages(pdf), 1);
    EXPECT_EQ(master2().recno(), 23);
    report::testing::keepForViewing(pdf, QStringLiteral("tools_reraka"));

    history.close();
    EXPECT_EQ(master2().value(QStringLiteral("idno")), db::Value(1));
    // Case 1 got the lines with n divisible by three, which makes 10 of the 30.
    qint64 lines = 0;
    for (bool ok = master2().top(); ok; ok = master2().next())
        ++lines;
    EXPECT_EQ(lines, 10);
}

} // namespace
} // namespace mrv::test
