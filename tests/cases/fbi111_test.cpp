// The price history as the hub and the receipt editor open it: the code boxes cut from the slots the
// caller filled, every line of the year with the code whatever its case, the group labels over the
// two pairs of price columns, the print from the clicked line, and the case's lines given back.
#include "cases/forms/columnlabels.h"
#include "cases/forms/fbi111.h"
#include "ui/mastergrid.h"

#include <QLineEdit>
#include <QPushButton>

#include "toolforms_fixture.h"

namespace mrv::test {
namespace {

using namespace cases;
using History = cases::ui::fbi111;

class PriceHistoryFormTest : public CaseToolFormsTest {};

TEST_F(PriceHistoryFormTest, EveryLineOfTheCodeWithItsPricesPrintedFromTheClickedLine) {
    start();
    catalogue();
    const qint64 a = newCase({Kind::Purchase, Character::New, Method::Specific, {}, {}});
    fullLine(a, 1, kPaperCode, "100.00", "107.00");
    fullLine(a, 2, kPrinterCode, "5000.00", "5350.00");
    const qint64 b = newCase({Kind::Donation, {}, {}, {}, {}});
    fullLine(b, 1, kPaperCode, "95.00", "101.65");
    fullLine(a, 3, kPaperCode, "98.00", "104.86");
    master1().go(a);
    openHub();
    capturePrints();
    Session& ss = *s;
    ss.dta(7) = QString::fromLatin1(kPaperCode);
    ss.dta(8) = QStringLiteral("1บัญชีวัสดุสิ้นเปลือง");
    ss.dta(9) = QStringLiteral("00001วัสดุสำนักงาน");
    ss.dta(10) = QStringLiteral("0000001") + kPaper;
    ss.dta(11) = 1;

    auto f = open<History>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("ราคาย้อนหลัง ปีงบประมาณ 67"));
    const QStringList boxes = {
        QString::fromLatin1(kPaperCode), "1", "บัญชีวัสดุสิ้นเปลือง", "00001", "วัสดุสำนักงาน", "0000001", kPaper};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f->codeBox(i)->text(), boxes[i]) << i;
    MasterGrid* g = f->grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->cellText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(g->cellText(1, 0), QStringLiteral("2")); // the donation's line, where it lies
    EXPECT_EQ(g->cellText(1, 4), QStringLiteral("95.00"));
    EXPECT_EQ(g->cellText(1, 7), QStringLiteral("203.30"));
    // The group labels stand over their two columns.
    ColumnLabels* labels = f->groupLabels();
    ASSERT_EQ(labels->groups().size(), 2u);
    EXPECT_EQ(labels->groups()[0].text, QStringLiteral("ไม่รวมภาษี"));
    const QRect over = labels->groupRect(0);
    const int left = g->viewport()->mapTo(f.get(), QPoint(g->columnViewportPosition(4), 0)).x();
    EXPECT_EQ(labels->mapTo(f.get(), over.topLeft()).x(), left);
    EXPECT_EQ(over.width(), g->columnWidth(4) + g->columnWidth(5));
    expectFitsSmallScreen(f.get());
    picture(f.get(), QStringLiteral("fbi111"));

    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 1).center());
    QTest::keyClick(g, Qt::Key_F9);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].layout, QStringLiteral("reraka"));
    EXPECT_EQ(prints[0].rows.size(), 2u); // from the clicked line to the end
    EXPECT_TRUE(f->isVisible());

    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    int lines = 0;
    for (bool ok = master2().top(); ok; ok = master2().next(), ++lines)
        EXPECT_EQ(master2().number(QStringLiteral("idno")), Decimal(a));
    EXPECT_EQ(lines, 3);
}

} // namespace
} // namespace mrv::test
