// The case viewer: what it shows of a receipt in both VAT modes, the pointed line's transfer code
// named from either register, and its closing when another machine changed the case.
#include "cases/caseviewer.h"

#include "core/chkbi.h"

#include "toolsfixture.h"

namespace mrv::test {
namespace {

using namespace cases;

Decimal d(const char* s) {
    return Decimal(s);
}

class CaseViewerTest : public CaseToolsTest {};

TEST_F(CaseViewerTest, AHireInBothVatModesWithItsPointedLines) {
    OtherMachine other(in, 2);
    start();
    catalogue();
    const qint64 id = newCase({Kind::Hire, Character::Repair, Method::Specific, {}, {}});
    fullLine(id, 1, kPaperCode, "100.00", "107.50");
    fullLine(id, 2, kPrinterCode, "5000.00", "5350.00");
    explanationLine(id);
    addLine(id, 3, "1000090000009", "0", "0"); // a kind the catalogue no longer has
    storeCounts(3, 4);
    openHub();

    CaseViewerModel viewer = CaseViewerModel::open();
    EXPECT_EQ(viewer.caption(), QStringLiteral("[ ปีงบประมาณ 67 ] รายการจ้าง รหัสใบเสร็จ 1"));
    ASSERT_TRUE(viewer.activate());
    const CaseView& v = viewer.view();
    EXPECT_EQ(v.kindLine, QStringLiteral("1. จัดจ้าง (ซ่อมครุภัณฑ์เก่า/จ้างเหมา) วิธีเฉพาะเจาะจง"));
    EXPECT_EQ(v.posting.text, QStringLiteral("2. ยังไม่ได้โอนลงทะเบียน"));
    EXPECT_EQ(v.posting.colour, (Rgb{0, 0, 160}));
    EXPECT_EQ(v.vendor, QStringLiteral("ร้านสมใจการค้า"));
    EXPECT_EQ(v.address, QStringLiteral("12 ถนนศรีจันทร์ ขอนแก่น"));
    EXPECT_EQ(v.phone, QStringLiteral("043-000001"));
    EXPECT_EQ(v.book, QStringLiteral("7"));
    EXPECT_EQ(v.number, QStringLiteral("123"));
    EXPECT_EQ(v.dateText, QStringLiteral("อา 4 กุมภาพันธ์ 2567"));
    EXPECT_EQ(v.vatRate, d("7"));
    EXPECT_EQ(v.priceButton, QStringLiteral("ราคากลาง 3"));
    EXPECT_EQ(v.priceLabel, QStringLiteral("ราคามาตรฐาน(หน่วยละ) -> "));
    // VAT on top: the plain totals, worked out from the lines by hand.
    EXPECT_EQ(v.vatMode, kVatOnTop);
    EXPECT_EQ(v.shown, (TotalsShown{d("11220.00"), d("785.40"), d("12005.40"), d("10200.00"), d("714.00"),
                                    d("10914.00")}));
    EXPECT_EQ(viewer.headers().mid(5, 4), QStringList(4, QStringLiteral("ไม่รวมภาษี")));
    db::Cursor& lines = master2();
    ASSERT_EQ(lines.recno(), 1);
    EXPECT_EQ(lineCells(lines, v.vatMode),
              (QStringList{"1000010000001", "1", "รายการที่ 1", "2.00", "ชิ้น", "110.00", "220.00", "100.00",
                           "200.00", "ด่วน", "1.00", ""}));
    EXPECT_EQ(v.pointed, (PointedLine{"1", "00001", "0000001", "บัญชีวัสดุสิ้นเปลือง", "วัสดุสำนักงาน", kPaper}));

    viewer.pointAt(2);
    EXPECT_EQ(viewer.view().pointed,
              (PointedLine{"3", "00005", "0000002", "ทะเบียนครุภัณฑ์", "ครุภัณฑ์คอมพิวเตอร์", kPrinter}));
    viewer.pointAt(3);
    EXPECT_EQ(viewer.view().pointed, PointedLine{});
    viewer.pointAt(4);
    EXPECT_EQ(viewer.view().pointed, (PointedLine{"1", "00009", "0000009", "บัญชีวัสดุสิ้นเปลือง", "", ""}));

    // The case in VAT mode 1: the columns and totals ending in 7, nothing else differs.
    ASSERT_TRUE(writeCase(master1(), {{{QStringLiteral("kidpasee"), kVatInside}}, {}, {}, {}}).saved());
    hub->refresh();
    viewer.pointAt(1);
    EXPECT_EQ(viewer.view().vatMode, kVatInside);
    // 10,915.00 and 12,006.50 with the VAT taken out: 10,200.934... and 11,221.028...
    EXPECT_EQ(viewer.view().shown, (TotalsShown{d("11221.03"), d("785.47"), d("12006.50"), d("10200.93"),
                                                d("714.07"), d("10915.00")}));
    EXPECT_EQ(viewer.headers().mid(5, 4), QStringList(4, QStringLiteral("รวมภาษี")));
    EXPECT_EQ(lineCells(lines, kVatInside).mid(5, 4), (QStringList{"118.25", "236.50", "107.50", "215.00"}));
    EXPECT_EQ(viewer.headers().mid(9), (QStringList{"หมายเหตุ", "จำนวนเบิก", "อายุ"}));

    // Another machine posts the case: the next activation shows the guard's message and closes.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("trantabian"), true}});
    const size_t shown = s.desktop.messages.shown.size();
    EXPECT_FALSE(viewer.activate());
    ASSERT_EQ(s.desktop.messages.shown.size(), shown + 1);
    EXPECT_EQ(s.desktop.messages.last().title, notices::kCaseChanged.title);
    EXPECT_FALSE(table(data::master1())->holdsAny());
}

TEST_F(CaseViewerTest, APurchaseByAMethodOfItsOwnWithoutLines) {
    start();
    newCase({Kind::Purchase, Character::New, Method::Other, {}, {}});
    openHub();
    CaseViewerModel viewer = CaseViewerModel::open();
    EXPECT_EQ(viewer.caption(), QStringLiteral("[ ปีงบประมาณ 67 ] รายการซื้อ รหัสใบเสร็จ 1"));
    ASSERT_TRUE(viewer.activate());
    EXPECT_EQ(viewer.view().kindLine, QStringLiteral("1. จัดซื้อ (ซื้อของใหม่) อื่นๆ "));
    EXPECT_EQ(viewer.view().pointed, PointedLine{});
    EXPECT_EQ(viewer.view().shown, TotalsShown{});
    EXPECT_TRUE(master2().eof());

    // A posted case shows its posting line in red.
    ASSERT_TRUE(writeCase(master1(), {{{QStringLiteral("trantabian"), true}}, {}, {}, {}}).saved());
    hub->refresh();
    ASSERT_TRUE(viewer.activate());
    EXPECT_EQ(viewer.view().posting.text, QStringLiteral("2. โอนลงทะเบียนแล้ว"));
    EXPECT_EQ(viewer.view().posting.colour, (Rgb{255, 0, 0}));
}

} // namespace
} // namespace mrv::test
