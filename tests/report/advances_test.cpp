// A paragraph too long for its line is broken on its characters' own advances before it is shaped:
// those advances must put every place a line may end where the shaped text has it, or the lines
// would differ from the ones measured on the shaped text.
#include "report/advances.h"
#include "report/textlayout.h"
#include "report_support.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace mrv::report {
namespace {

using namespace testing;

TEST(CharacterStarts, MeetTheShapedTextAtEveryPlaceBetweenCharacters) {
    registerSystemThaiFonts();
    const QString texts[] = {
        QStringLiteral("ผู้อำนวยการโรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น ได้รับอนุมัติแล้ว"),
        QStringLiteral("ฎีกา ฐานะ ญาติ ปู่ ป่า ฟ้า น้ำ กำหนด ห้าสตางค์ ฯลฯ ๑๒๓"),
        QStringLiteral("เลขที่ ศธ 04002/123 ลงวันที่ 28 พฤศจิกายน 2567 จำนวน 12,345.50 บาท (ร้อยละ 12.50)"),
        QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์ 043-123456 ต่อ 12 [ร้าน] \"ก\" 5% #3 @ ~"),
    };
    for (double pt : {9.0, 12.0, 16.0})
        for (bool bold : {false, true}) {
            FontStyle style;
            style.size = pt;
            style.bold = bold;
            const QFont font = makeFont(style);
            for (const QString& text : texts) {
                const auto xs = characterStarts(text, font);
                ASSERT_TRUE(xs) << text.toStdString();
                ASSERT_EQ(xs->size(), size_t(text.size()) + 1);
                QTextLayout shaped(text, font);
                QTextOption o;
                o.setWrapMode(QTextOption::NoWrap);
                shaped.setTextOption(o);
                shaped.beginLayout();
                QTextLine line = shaped.createLine();
                line.setLineWidth(1e9);
                shaped.endLayout();
                QTextBoundaryFinder between(QTextBoundaryFinder::Grapheme, text);
                for (qsizetype at = between.toNextBoundary(); at > 0; at = between.toNextBoundary())
                    EXPECT_NEAR((*xs)[size_t(at)], line.cursorToX(int(at)), 0.5)
                        << pt << (bold ? " bold " : " ") << text.left(at).toStdString();
            }
        }
}

TEST(CharacterStarts, NoneForACharacterTheFontDoesNotHoldOrMayNotShapeAlone) {
    registerSystemThaiFonts();
    const QFont font = makeFont(FontStyle{});
    // Latin letters are kerned by the fonts (AV, To): shaped to be measured.
    for (const QString& text :
         {QStringLiteral("ราคา 漢字"), QStringLiteral("สอง\x01บรรทัด"), QStringLiteral("บริษัท AVATAR จำกัด"),
          QStringLiteral("ยิ้ม ") + QString::fromUcs4(U"\U0001F600")})
        EXPECT_FALSE(characterStarts(text, font)) << text.toStdString();
    EXPECT_TRUE(characterStarts(QStringLiteral("ราคา 100 บาท"), font));
}

} // namespace
} // namespace mrv::report
