// The ink check's rule against broken words: each line end it names is found where a text is set
// with a line ending there, and the line end a typist would choose beside it passes.
#include "report/linebreak.h"
#include "report/textlayout.h"
#include "report_support.h"
#include "support/ink.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

const QString kShop = QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์");
const QString kLongAmount = QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบหกบาทยี่สิบสองสตางค์)");
const QString kBahtOfIt = QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบหกบาท");

const QString kSchool = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");

struct Broken {
    const char* what;
    QString bad, good; // "|" where a line ends
    const char* why;   // what the check says of the bad one
    double widthMm = 160;
    double floorPt = 0; // the least size the text could have been set in (0: its own)
    double goodPt = 16; // the size the good one is set in (the bad one: 16 pt)
};

// A print of one page holding the one text.
Document onePage(std::shared_ptr<const TextBlock> block) {
    Document d;
    d.pages.emplace_back();
    TextOp t;
    t.block = std::move(block);
    t.item = QStringLiteral("text");
    d.pages.back().ops.emplace_back(std::move(t));
    return d;
}

// A print of the one text in the body's font (or `pt`), its lines ending at the "|"s and nowhere else.
Document printed(const QString& marked, double widthMm, double floorPt = 0, double pt = 16) {
    registerSystemThaiFonts();
    auto block = std::make_shared<TextBlock>();
    block->width = mm(widthMm);
    FontStyle style;
    style.size = pt;
    auto p = std::make_unique<QTextLayout>(QString(marked).replace(u'|', QChar(QChar::LineSeparator)),
                                           makeFont(style));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    p->setTextOption(option);
    p->beginLayout();
    for (QTextLine l = p->createLine(); l.isValid(); l = p->createLine())
        block->lines.push_back({0, 0, 0, l.naturalTextWidth(), block->lines.empty()});
    p->endLayout();
    block->paragraphs.push_back(std::make_unique<SetLines>(std::move(p)));
    Document d = onePage(std::move(block));
    auto& op = std::get<TextOp>(d.pages.back().ops.back());
    op.floorPt = floorPt;
    op.shrinks = floorPt > 0;
    return d;
}

TEST(InkWords, EachBreakTheRuleNamesIsFoundAndTheTypistsBreakPasses) {
    const QFontMetricsF fm(makeFont(FontStyle{}));
    // Narrower than the amount, wide enough for its baht.
    const double amountWidth = (fm.horizontalAdvance(kBahtOfIt) + mm(kLineInkMm)) / kUnitsPerMm + 2;
    ASSERT_GT(fm.horizontalAdvance(kLongAmount), mm(amountWidth));
    const Broken cases[] = {
        {"a shop's name", QStringLiteral("อนุมัติจ่ายเงินให้แก่ ห้างหุ้นส่วนจำกัด ขอนแก่น|ศึกษาภัณฑ์ แล้ว"),
         QStringLiteral("อนุมัติจ่ายเงินให้แก่ |ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์ แล้ว"), "inside the name"},
        {"a compound the dictionary splits", QStringLiteral("ตามรายการข้าง|ต้นแล้ว"),
         QStringLiteral("ตามรายการ|ข้างต้นแล้ว"), "inside «ข้างต้น»"},
        {"a word of the dictionary", QStringLiteral("จึงเรียนมาเพื่อโปรดพิ|จารณา"),
         QStringLiteral("จึงเรียนมาเพื่อโปรด|พิจารณา"), "inside the word «พิจารณา»"},
        {"an amount in words", QStringLiteral("เป็นเงิน (หนึ่งหมื่นสองพัน|บาทถ้วน)"),
         QStringLiteral("เป็นเงิน |(หนึ่งหมื่นสองพันบาทถ้วน)"), "inside the amount in words"},
        {"an amount longer than its line", QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบหกบาทยี่สิบ|สองสตางค์)"),
         QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบหกบาท|ยี่สิบสองสตางค์)"), "but after its baht", amountWidth},
        {"an amount whose baht is longer than its line",
         QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบ|หกบาทยี่สิบสองสตางค์)"),
         QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อย|สิบหกบาทยี่สิบสองสตางค์)"), "but after a place word",
         amountWidth - 8},
        {"a syllable", QStringLiteral("ขอรายงานผลการตรวจร|ับพัสดุ"), QStringLiteral("ขอรายงานผลการ|ตรวจรับพัสดุ"),
         "inside a syllable"},
        {"a document number", QStringLiteral("ตามหนังสือที่ ศธ 04002/|123"),
         QStringLiteral("ตามหนังสือที่ |ศธ 04002/123"), "inside a number"},
        {"a rank", QStringLiteral("ตำแหน่ง ครูชำนาญ|การพิเศษ"), QStringLiteral("ตำแหน่ง |ครูชำนาญการพิเศษ"),
         "inside «ครูชำนาญการพิเศษ»"},
        // A name wider than its line: at its blanks, then at a word outside its royal title.
        {"the school's royal title", QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรี|นครินทร์ ขอนแก่น"),
         QStringLiteral("โรงเรียน|เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น"), "inside the royal title", 90},
        {"a royal title that fits at the floor",
         QStringLiteral("ผู้อำนวยการโรงเรียนเฉลิมพระเกียรติ|สมเด็จพระศรีนครินทร์ ขอนแก่น"),
         QStringLiteral("ผู้อำนวยการโรงเรียน|เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น"),
         "which fits its line at 12 pt", 68, 12, 12},
        // A royal title in a text that names no school the print knows (a position as typed).
        {"a royal title in an unknown name",
         QStringLiteral("ผู้อำนวยการโรงเรียนเฉลิมพระเกียรติ สมเด็จพระ|เจ้าตากสิน อำเภอเมือง"),
         QStringLiteral("ผู้อำนวยการโรงเรียนเฉลิมพระเกียรติ |สมเด็จพระเจ้าตากสิน อำเภอเมือง"),
         "inside the royal title «สมเด็จพระเจ้าตากสิน»", 120},
        {"a piece of a longer name", QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่น|ศึกษาภัณฑ์"),
         QStringLiteral("ห้างหุ้นส่วนจำกัด |ขอนแก่นศึกษาภัณฑ์"), "not at a blank of it", 60},
        {"a place", QStringLiteral("ถนนมิตรภาพ ตำบลใน|เมือง อำเภอเมืองขอนแก่น"),
         QStringLiteral("ถนนมิตรภาพ |ตำบลในเมือง อำเภอเมืองขอนแก่น"), "inside the place «ตำบลในเมือง»", 60},
        {"an address's last place alone", QStringLiteral("เลขที่ 123/45 หมู่ที่ 6 ถนนมิตรภาพ |ตำบลในเมือง"),
         QStringLiteral("เลขที่ 123/45 หมู่ที่ 6 |ถนนมิตรภาพ ตำบลในเมือง"), "leaves the place «ตำบลในเมือง» alone",
         100},
        {"a lead word alone before a name",
         QStringLiteral("ตามที่|โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น  มีความ"),
         QStringLiteral("ตามที่โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น  มีความ"), "leaves «ตามที่» alone"},
        {"a first line left empty before a name",
         QStringLiteral("|โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"),
         QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น"), "leaves its first line empty", 120},
        // A word the dictionary knows, wider than a narrow cell at the text's size, but not at its floor.
        {"a word that fits its cell at the floor", QStringLiteral("ฝ.วิชา|การ 13"),
         QStringLiteral("ฝ.|วิชาการ |13"), "inside the word «วิชาการ», which fits its line at 9 pt", 12, 9, 9},
    };
    const QStringList names{kShop, kSchool};
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bad = test::ink::brokenWords(printed(c.bad, c.widthMm, c.floorPt), names);
        ASSERT_EQ(bad.size(), 1u) << test::ink::describe(bad).toStdString();
        EXPECT_TRUE(bad.front().what.contains(QString::fromUtf8(c.why))) << bad.front().what.toStdString();
        const auto good = test::ink::brokenWords(printed(c.good, c.widthMm, c.floorPt, c.goodPt), names);
        EXPECT_TRUE(good.empty()) << test::ink::describe(good).toStdString();
    }
}

// On the engine's own lines: where a text set without knowing the shop ends a line inside it, the
// check says so; set knowing it, the same text at the same width passes.
TEST(InkWords, TheEnginesLinesAreCheckedAtTheWidthTheyWereSetIn) {
    registerSystemThaiFonts();
    const QString text = QStringLiteral("อนุมัติจ่ายเงินให้แก่ ") + kShop + QStringLiteral(" เป็นเงินทั้งสิ้น");
    const QStringList names{kShop};
    const auto print = [&](double w, const QStringList* known) {
        TextOptions o;
        o.width = mm(w);
        o.wrap = true;
        o.names = known;
        return onePage(layoutText(text, makeFont(FontStyle{}), o));
    };
    int broken = 0;
    for (double w = 70; w <= 150; w += 1) {
        broken += int(!test::ink::brokenWords(print(w, nullptr), names).empty());
        EXPECT_TRUE(test::ink::brokenWords(print(w, &names), names).empty()) << w << " mm";
    }
    EXPECT_GT(broken, 0) << "no width broke the unknown name";
}

// A text set as a print sets it, at `pt` (shrinking to `floorPt`), where a page puts it.
TextOp setAt(const QString& text, double pt, double widthMm, double floorPt, bool cell, double y = 0) {
    registerSystemThaiFonts();
    FontStyle style;
    style.size = pt;
    TextOptions o;
    o.width = mm(widthMm);
    o.shrink = true;
    o.floorPt = floorPt;
    o.cell = cell;
    TextOp t;
    t.block = layoutText(text, makeFont(style), o);
    t.item = QStringLiteral("text");
    t.origin = QPointF(0, mm(y));
    t.givenPt = pt;
    t.floorPt = floorPt;
    t.cell = cell;
    return t;
}

TEST(InkFloor, ACellBelowNinePointsPassesOnlyInAListDesignedSmallWithItsValueWhole) {
    const QString date = QStringLiteral("28 พฤศจิกายน 2567"), amount = QStringLiteral("98,765,432.10");
    struct Case {
        const char* what;
        std::vector<TextOp> texts; // the first is the one checked
        bool longest;
        bool passes;
    };
    const Case cases[] = {
        {"a cell shrunk to its floor", {setAt(date, 12, 28, 9, true)}, false, true},
        {"a list designed at 7 pt, its value whole", {setAt(date, 7, 28, 9, true)}, false, true},
        {"a date wider than its cell at the floor", {setAt(date, 12, 20, 9, true)}, false, false},
        {"a date at the longest values too", {setAt(date, 12, 20, 9, true)}, true, false},
        {"a number as long as its field at the longest values", {setAt(amount, 12, 15, 9, true)}, true, true},
        {"the same number at a real school's", {setAt(amount, 12, 15, 9, true)}, false, false},
        {"a date in a sentence", {setAt(date, 16, 20, 12, false)}, false, true},
        {"a 7 pt column beside cells of 12 pt",
         {setAt(date, 7, 28, 9, true), setAt(amount, 12, 30, 9, true)},
         false,
         false},
        {"a 7 pt column beside an 11 pt number",
         {setAt(date, 7, 28, 9, true), setAt(amount, 11, 30, 9, true)},
         false,
         true},
        {"... not on its row",
         {setAt(date, 7, 28, 9, true), setAt(amount, 12, 30, 9, true, 20)},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Document d;
        d.pages.emplace_back();
        for (const TextOp& t : c.texts)
            d.pages.back().ops.emplace_back(t);
        const auto found = test::ink::belowFloor(d, c.longest);
        EXPECT_EQ(found.empty(), c.passes) << test::ink::describe(found).toStdString();
    }
}

TEST(InkFloor, AValuePrintedOnlyInPartIsFound) {
    const QString whole = QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์ / เลขที่ 123/45 ถนนมิตรภาพ / 043-123456");
    for (const auto& [printed, cut] : std::vector<std::pair<QString, bool>>{
             {whole, false},
             {whole.left(60), true},
             {QStringLiteral("ผู้ขาย ") + whole.left(50), true},
             {kShop, false}, // the shop alone, another value of the same words
         }) {
        Document d = onePage(setAt(printed, 9, 300, 9, true).block);
        EXPECT_EQ(!test::ink::cutValues(d, {whole, whole}).empty(), cut) << printed.toStdString();
    }
    // Found once however often the value is listed.
    EXPECT_EQ(
        test::ink::cutValues(onePage(setAt(whole.left(60), 9, 300, 9, true).block), {whole, whole}).size(),
        1u);
}

} // namespace
} // namespace mrv::report
