// Where printed lines end: at every width from a narrow cell to the body's, no line ends inside a
// number, a date, a document number, a clause and its number, an amount in words, a compound the
// dictionary splits or a name that fits a line; a name longer than a line ends a line only between its
// own words, and a word longer than a line only between its syllables.
#include "report/linebreak.h"
#include "report/textlayout.h"
#include "report_support.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <map>

namespace mrv::report {
namespace {

using namespace testing;

const QString kSchool = QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น");

QFont bodyFont(double size = 16) {
    registerSystemThaiFonts();
    FontStyle style;
    style.size = size;
    return makeFont(style);
}

// Where each line after the first begins, in the text as typed.
std::vector<qsizetype> lineStarts(const TextBlock& block) {
    std::vector<qsizetype> out;
    qsizetype at = 0;
    for (const auto& p : block.paragraphs) {
        for (int i = 0; i < p->lineCount(); ++i) {
            if (i > 0) out.push_back(at);
            at += lineText(*p, i).size();
        }
        ++at; // the paragraph's line feed
    }
    return out;
}

QString setText(const TextBlock& block) {
    QStringList paragraphs;
    for (const auto& p : block.paragraphs) {
        QString t;
        for (int i = 0; i < p->lineCount(); ++i)
            t += lineText(*p, i);
        paragraphs << t;
    }
    return paragraphs.join(u'\n');
}

struct Sweep {
    const char* what;
    QString text;
    QStringList whole; // stretches no line may end inside while they fit a line
    QStringList names = {};
};

// The line from `start` to `end` holds one short word only (a third of the line at most, no blank):
// a name after it may give it company at one of its blanks.
bool leadAlone(const QString& text, qsizetype start, qsizetype end, const QFontMetricsF& fm, double width) {
    const QString lead = text.mid(start, end - start).trimmed();
    return !lead.isEmpty() && !lead.contains(u' ') && fm.horizontalAdvance(lead) <= width / 3;
}

class LineBreaking : public ::testing::TestWithParam<Sweep> {};

TEST_P(LineBreaking, NoLineEndsInsideWhatFitsALine) {
    const Sweep& c = GetParam();
    const QFont font = bodyFont();
    const QFontMetricsF fm(font);
    const QString plain = QString(c.text).remove(QChar(kWholeOpen)).remove(QChar(kWholeClose));
    int nearby = 0; // breaks at the edge of a kept stretch: the sweep came where it matters
    for (double w = 25; w <= 160; w += 0.5) {
        TextOptions o;
        o.width = mm(w);
        o.wrap = true;
        o.names = &c.names;
        const auto block = layoutText(c.text, font, o);
        ASSERT_EQ(setText(*block), plain) << c.what << " at " << w << " mm";
        qsizetype start = 0;
        for (qsizetype at : lineStarts(*block)) {
            for (const QString& s : c.whole) {
                for (qsizetype from = plain.indexOf(s); from >= 0; from = plain.indexOf(s, from + 1)) {
                    const qsizetype to = from + s.size();
                    if (at == from || at == to) ++nearby;
                    // (a stretch within a millimetre of the width may take either side of it)
                    if (at <= from || at >= to || fm.horizontalAdvance(s) > o.width - mm(1)) continue;
                    if (plain.at(at - 1).isSpace() && start <= from &&
                        leadAlone(plain, start, from, fm, o.width))
                        continue;
                    ADD_FAILURE() << c.what << " at " << w << " mm: «" << plain.left(at).toStdString()
                                  << "» | «" << plain.mid(at).toStdString() << "» breaks «" << s.toStdString()
                                  << "»";
                }
            }
            start = at;
        }
    }
    EXPECT_GT(nearby, 0) << c.what << ": no width put a line end beside what it keeps";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaking,
    ::testing::Values(
        Sweep{"clauses",
              QStringLiteral("ระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 22  "
                             "ข้อ 79  และพระราชบัญญัติ มาตรา ๕๖ (๒) (ข)"),
              {QStringLiteral("พ.ศ. 2560"), QStringLiteral("ข้อ 22"), QStringLiteral("ข้อ 79"),
               QStringLiteral("มาตรา ๕๖")}},
        Sweep{"numbers",
              QStringLiteral("เป็นเงินทั้งสิ้น 12,345.50 บาท ตามใบสั่งซื้อเลขที่ 1/2570 และเลขที่ 15/2567 "
                             "โทรศัพท์ 043-123456-9"),
              {QStringLiteral("12,345.50"), QStringLiteral("1/2570"), QStringLiteral("15/2567"),
               QStringLiteral("043-123456-9")}},
        Sweep{"dates and document numbers",
              QStringLiteral("ตามหนังสือที่ ศธ 04002/123 ลงวันที่ 28 พฤศจิกายน 2567 และวันที่ 5 ม.ค. 2568"),
              {QStringLiteral("ศธ 04002/123"), QStringLiteral("28 พฤศจิกายน 2567"),
               QStringLiteral("5 ม.ค. 2568")}},
        Sweep{"an amount in words and compounds",
              QStringLiteral("รวมเป็นเงิน (หนึ่งหมื่นสองพันสามร้อยสี่สิบห้าบาทห้าสตางค์) ตามรายการข้างต้น "
                             "ดังกล่าวแล้ว"),
              {QStringLiteral("(หนึ่งหมื่นสองพันสามร้อยสี่สิบห้าบาทห้าสตางค์)"), QStringLiteral("ข้างต้น"),
               QStringLiteral("ดังกล่าว")}},
        // Longer than a line, it ends one only after its baht.
        Sweep{"an amount in words longer than a line",
              QStringLiteral("เป็นเงิน (หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบหกบาทยี่สิบสองสตางค์)"),
              {QStringLiteral("(หนึ่งแสนห้าหมื่นแปดพันห้าร้อยสิบหกบาท"), QStringLiteral("ยี่สิบสองสตางค์)"),
               QStringLiteral("สิบหกบาท")}},
        Sweep{"a name marked whole",
              QStringLiteral("ด้วย") + markWhole(QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์")) +
                  QStringLiteral("ได้ส่งมอบพัสดุให้") + markWhole(QStringLiteral("นางสาวบุญญาศิริกุล")) +
                  QStringLiteral("แล้ว"),
              {QStringLiteral("ห้างหุ้นส่วนจำกัด ขอนแก่นศึกษาภัณฑ์"), QStringLiteral("นางสาวบุญญาศิริกุล")}},
        Sweep{"the places of an address",
              QStringLiteral("เลขที่ 123/45 หมู่ที่ 6 ถนนมิตรภาพ ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น 40000"),
              {QStringLiteral("เลขที่ 123/45"), QStringLiteral("หมู่ที่ 6"), QStringLiteral("ถนนมิตรภาพ"),
               QStringLiteral("ตำบลในเมือง"), QStringLiteral("อำเภอเมืองขอนแก่น"),
               QStringLiteral("จังหวัดขอนแก่น")}},
        Sweep{"ranks",
              QStringLiteral("ตำแหน่ง ครูชำนาญการพิเศษ และครูผู้ช่วย ตำแหน่งนักวิชาการเงินและบัญชีชำนาญการ"),
              {QStringLiteral("ครูชำนาญการพิเศษ"), QStringLiteral("ครูผู้ช่วย"), QStringLiteral("ชำนาญการ")}},
        Sweep{"a person named by a title",
              QStringLiteral("มอบให้ นางกาญจนา ศรีสุขสวัสดิ์ และ นายวิทยา ศรีสว่างวงศ์ เป็นผู้ตรวจรับ"),
              {QStringLiteral("นางกาญจนา ศรีสุขสวัสดิ์"), QStringLiteral("นายวิทยา ศรีสว่างวงศ์")}},
        // No name known: the royal title, to its blank, stays whole in any text that holds it.
        Sweep{"a royal title in a text that names nothing",
              QStringLiteral("รองผู้อำนวยการโรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น "
                             "ผู้อำนวยการโรงเรียนเฉลิมพระเกียรติ สมเด็จพระเจ้าตากสิน"),
              {QStringLiteral("เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์"), QStringLiteral("สมเด็จพระเจ้าตากสิน")}},
        Sweep{"the school name wherever it stands",
              QStringLiteral("ตามที่") + kSchool + QStringLiteral(" ได้ขออนุมัติ ผู้อำนวยการ") + kSchool,
              {kSchool},
              {kSchool}}),
    [](const ::testing::TestParamInfo<Sweep>& i) {
        return QString::fromUtf8(i.param.what).replace(u' ', u'_').toStdString();
    });

// A name wider than its line ends lines only where its own words meet.
TEST(LineBreaking, ALongerNameBreaksBetweenItsWords) {
    const QFont font = bodyFont();
    const QStringList words = {
        QStringLiteral("โรงเรียน"), QStringLiteral("เฉลิม"),    QStringLiteral("พระ"),
        QStringLiteral("เกียรติ"),   QStringLiteral("สมเด็จ"),   QStringLiteral("พระ"),
        QStringLiteral("ศรี"),      QStringLiteral("นครินทร์ "), QStringLiteral("ขอนแก่น")};
    std::set<qsizetype> between;
    qsizetype at = 0;
    for (const QString& w : words)
        between.insert(at += w.size());
    int broken = 0;
    for (double w = 30; w < 100; w += 2) {
        TextOptions o;
        o.width = mm(w);
        o.wrap = true;
        const auto block = layoutText(markWhole(kSchool), font, o);
        for (qsizetype start : lineStarts(*block)) {
            ++broken;
            EXPECT_TRUE(between.count(start)) << w << " mm: «" << kSchool.left(start).toStdString() << "» | «"
                                              << kSchool.mid(start).toStdString() << "»";
        }
    }
    EXPECT_GT(broken, 0);
}

// A name stored cut short ("…จุฬาลงกร") is found where it begins a longer word of the text: it is
// not the name there, and the text breaks as it would knowing no name.
TEST(LineBreaking, ANameEndingInsideAWordOfTheTextChangesNoLine) {
    const QFont font = bodyFont(9);
    const QString text = QStringLiteral("ญาณวุฒิปู่ย่า น้ำทิพย์ปี๊บ ฎีกาฤทธิ์ณรงค์ ภูมิปัญญาบุญฤทธิ์ จุฬาลงกรณ์ / "
                                        "ปู่ย่าน้ำทิพย์ ปี๊บฎีกา ฤทธิ์ณรงค์ภูมิปัญญา บุญฤทธิ์จุฬาลงกรณ์ "
                                        "ฟื้นฟูกุ้งแม่น้ำ ครุภัณฑ์ชั้นปีที่ ศั / 043-123456-9 ต่อ 12");
    const QStringList cut = {QStringLiteral("ปู่ย่าน้ำทิพย์ ปี๊บฎีกา ฤทธิ์ณรงค์ภูมิปัญญา บุญฤทธิ์จุฬาลงกร")};
    const QStringList none;
    int broken = 0;
    for (double w = 20; w <= 100; w += 1) {
        TextOptions o;
        o.width = mm(w);
        o.wrap = true;
        o.names = &none;
        const auto plain = lineStarts(*layoutText(text, font, o));
        o.names = &cut;
        EXPECT_EQ(lineStarts(*layoutText(text, font, o)), plain) << w << " mm";
        broken += int(plain.size());
    }
    EXPECT_GT(broken, 0);
}

// A name, a place or a lead word before a name, set at one width: where its lines end ("|").
struct Ends {
    const char* what;
    QString lines;
    QStringList names;
    double widthMm;
    double pt = 16;
    double indentMm = 0;
};

class NameLines : public ::testing::TestWithParam<Ends> {};

TEST_P(NameLines, EndWhereTheNameAllows) {
    const Ends& c = GetParam();
    TextOptions o;
    o.width = mm(c.widthMm);
    o.wrap = true;
    o.indent = mm(c.indentMm);
    o.names = &c.names;
    const auto block = layoutText(QString(c.lines).remove(u'|'), bodyFont(c.pt), o);
    QStringList lines;
    for (const auto& p : block->paragraphs)
        for (int i = 0; i < p->lineCount(); ++i)
            lines << lineText(*p, i);
    EXPECT_EQ(lines.join(u'|'), c.lines);
}

const QString kPosition = QStringLiteral("ผู้อำนวยการ") + kSchool;

INSTANTIATE_TEST_SUITE_P(
    Names, NameLines,
    ::testing::Values(
        // Wider than its line: at its blank, and its first piece (wider too) at a word outside its
        // royal title, which stays whole.
        Ends{"the school's name",
             QStringLiteral("โรงเรียน|เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น"),
             {kSchool},
             90},
        // Its first piece fits a line: after its title rather than inside the school's name.
        Ends{"the director's position",
             QStringLiteral("ผู้อำนวยการ|โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น"),
             {kPosition, kSchool},
             110},
        // A position the print knows as a name, the school's inside it: the school stays whole.
        Ends{"a known position that holds the school's name",
             QStringLiteral("ผู้อำนวยการ|โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"),
             {kPosition, kSchool},
             110,
             13},
        Ends{"a shop's name without a blank",
             QStringLiteral("ห้างหุ้นส่วนจำกัด|ขอนแก่นศึกษาภัณฑ์"),
             {QStringLiteral("ห้างหุ้นส่วนจำกัดขอนแก่นศึกษาภัณฑ์")},
             45,
             12},
        // "ตามที่" would stand alone before the name: the name's first piece joins it.
        Ends{"a lead word before the school's name",
             QStringLiteral("ตามที่โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น  มีความประสงค์จัดซื้อ"),
             {kSchool},
             160,
             16,
             25},
        // Beside its caption ("ตามที่"), the first line takes the name's first piece rather than stay empty.
        Ends{"the school's name after a caption",
             QStringLiteral("โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ |ขอนแก่น"),
             {kSchool},
             160,
             16,
             39.8},
        // A title heading the name is no lead word: the name stays whole on the next line.
        Ends{"a title before the school's name",
             QStringLiteral("ผู้อำนวยการ|โรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"),
             {kSchool},
             110,
             13},
        // The address's last place alone on the last line takes the word before it along.
        Ends{"an address's last place",
             QStringLiteral("เลขที่ 123/45 หมู่ที่ 6 |ถนนมิตรภาพ ตำบลในเมือง"),
             {},
             69,
             12}),
    [](const ::testing::TestParamInfo<Ends>& i) { return std::to_string(i.index); });

// A word, or a royal title, wider than its line at the text's size but not at its floor: the text is
// set smaller, as far as the floor, rather than break it.
struct Smaller {
    const char* what;
    QString text;
    QString kept;
    double widthMm, pt, floorPt;
    int maxLines;
    bool cell;
    bool named = true; // the school's name is known
};

class SmallerThanBroken : public ::testing::TestWithParam<Smaller> {};

TEST_P(SmallerThanBroken, KeepsItWhole) {
    const Smaller& c = GetParam();
    const QStringList names = c.named ? QStringList{kSchool} : QStringList{};
    TextOptions o;
    o.width = mm(c.widthMm);
    o.shrink = true;
    o.wrap = c.maxLines > 0;
    o.maxLines = c.maxLines;
    o.fillHeight = c.cell;
    o.floorPt = c.floorPt;
    o.names = &names;
    const QFont font = bodyFont(c.pt);
    ASSERT_GT(QFontMetricsF(font).horizontalAdvance(c.kept), o.width) << c.what;
    const auto block = layoutText(c.text, font, o);
    const qsizetype from = c.text.indexOf(c.kept), to = from + c.kept.size();
    for (qsizetype at : lineStarts(*block))
        EXPECT_FALSE(at > from && at < to) << c.what << ": «" << setText(*block).toStdString() << "»";
    EXPECT_GE(block->paragraphs.front()->font().pixelSize() / kUnitsPerPoint, c.floorPt - 0.05) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SmallerThanBroken,
    ::testing::Values(Smaller{"the director's position under a signature", kPosition,
                              QStringLiteral("เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์"), 68, 14, 12, 0, false},
                      Smaller{"the same position where the school's name is not known", kPosition,
                              QStringLiteral("เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์"), 68, 14, 12, 0, false, false},
                      Smaller{"a royal title in a wrapping sentence, no name known",
                              QStringLiteral("รองผู้อำนวยการโรงเรียนเฉลิมพระเกียรติสมเด็จพระศรีนครินทร์ ขอนแก่น"),
                              QStringLiteral("เฉลิมพระเกียรติสมเด็จพระศรีนครินทร์"), 70, 16, 12, 3, false, false},
                      Smaller{"a department in a narrow cell", QStringLiteral("ฝ.วิชาการ 13"),
                              QStringLiteral("วิชาการ"), 12, 12.1, 9, 3, true},
                      Smaller{"a money source in a narrow cell", QStringLiteral("เงินงบประมาณ"),
                              QStringLiteral("งบประมาณ"), 16, 12.1, 9, 3, true}),
    [](const ::testing::TestParamInfo<Smaller>& i) { return std::to_string(i.index); });

// A person's name wider than its line ends it at the blank between the given name and the surname,
// not inside the surname, wherever the line could hold more.
TEST(LineBreaking, APersonsNameWiderThanItsLineEndsItAtItsBlank) {
    const QFont font = bodyFont(9);
    const QFontMetricsF fm(font);
    const QString name = QStringLiteral("นางกาญจนา ศรีสุขสวัสดิ์");
    const qsizetype blank = name.indexOf(u' ') + 1;
    int tried = 0;
    for (double w = 10; w < 40; w += 0.5) {
        if (fm.horizontalAdvance(name.left(blank)) + mm(kLineInkMm) > mm(w) ||
            fm.horizontalAdvance(name) + mm(kLineInkMm) <= mm(w))
            continue;
        ++tried;
        TextOptions o;
        o.width = mm(w);
        o.wrap = true;
        const auto block = layoutText(markWhole(name) + QStringLiteral(" 21"), font, o);
        const std::vector<qsizetype> starts = lineStarts(*block);
        ASSERT_FALSE(starts.empty()) << w << " mm";
        EXPECT_EQ(starts.front(), blank) << w << " mm: «" << setText(*block).toStdString() << "»";
    }
    EXPECT_GT(tried, 3);
}

// A text set again (a page printed twice) is set on the line ends already found for it only in the same
// font, width and names: one width's, size's or names' lines never stand for another's.
TEST(LineBreaking, ATextSetAgainKeepsTheLinesOfItsOwnWidthSizeAndNames) {
    const QString text = QStringLiteral("ขอรายงานผลการตรวจรับพัสดุของ") + kSchool +
                         QStringLiteral(" ซึ่งได้ดำเนินการเรียบร้อยแล้วตามรายการที่แนบมาพร้อมนี้ทุกประการ");
    const QString phrase = QStringLiteral("เรียบร้อยแล้วตามรายการที่แนบมา"); // taken for a name
    const QStringList names = {phrase};
    const double phraseWidth = QFontMetricsF(bodyFont()).horizontalAdvance(phrase);
    struct Config {
        double w;
        double size;
        bool named;
    };
    std::vector<Config> configs;
    for (double w = 40; w <= 120; w += 4)
        for (double size : {16.0, 12.0})
            for (bool named : {false, true})
                configs.push_back({w, size, named});
    const auto set = [&](const Config& c) {
        TextOptions o;
        o.width = mm(c.w);
        o.wrap = true;
        if (c.named) o.names = &names;
        return layoutText(text, bodyFont(c.size), o);
    };
    std::vector<std::vector<qsizetype>> first;
    std::map<double, size_t> lines16, lines12;
    int insideUnnamed = 0;
    for (const Config& c : configs) {
        const auto block = set(c);
        first.push_back(lineStarts(*block));
        for (const TextLineInfo& l : block->lines)
            EXPECT_LE(l.width, mm(c.w)) << c.w << " mm, " << c.size << " pt";
        (c.size == 16 ? lines16 : lines12)[c.w] = block->lines.size();
        const qsizetype from = text.indexOf(phrase), to = from + phrase.size();
        for (qsizetype start : first.back()) {
            if (start <= from || start >= to || c.size != 16 || phraseWidth > mm(c.w - 2)) continue;
            if (c.named)
                ADD_FAILURE() << c.w << " mm: a line begins inside the name at " << start;
            else
                ++insideUnnamed;
        }
    }
    EXPECT_GT(insideUnnamed, 0); // without the name the lines do end inside it: the names count
    EXPECT_GT(lines16[40], lines16[120]);
    size_t sum16 = 0, sum12 = 0;
    for (const auto& [w, n] : lines16) {
        sum16 += n;
        sum12 += lines12[w];
        EXPECT_LE(lines12[w], n) << w << " mm";
    }
    EXPECT_LT(sum12, sum16);
    // Asked again in the other order, each comes out as it first did.
    for (size_t i = configs.size(); i-- > 0;)
        EXPECT_EQ(lineStarts(*set(configs[i])), first[i])
            << configs[i].w << " mm, " << configs[i].size << " pt";
}

// Syllables of words wider than any line: a line may begin where one does, the one before whole.
struct Syllables {
    const char* word;
    QStringList pieces;
};

class WordWiderThanALine : public ::testing::TestWithParam<Syllables> {};

TEST_P(WordWiderThanALine, BreaksOnlyBetweenItsSyllables) {
    const Syllables& c = GetParam();
    const QString word = c.pieces.join(QString());
    ASSERT_EQ(word, QString::fromUtf8(c.word));
    std::vector<qsizetype> expected;
    qsizetype at = 0;
    for (int i = 0; i + 1 < c.pieces.size(); ++i)
        expected.push_back(at += c.pieces[i].size());
    EXPECT_EQ(syllableStarts(word, 0, word.size()), expected) << c.word;

    // Set in a column narrower than the word (but as wide as its widest syllable), its lines begin
    // at syllables only.
    const QFont font = bodyFont(12);
    double widest = 0;
    for (const QString& piece : c.pieces)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(piece) / kUnitsPerMm);
    for (double w = widest + 0.5; w < 30; w += 0.5) {
        TextOptions o;
        o.width = mm(w);
        o.wrap = true;
        for (qsizetype start : lineStarts(*layoutText(word, font, o)))
            EXPECT_NE(std::find(expected.begin(), expected.end(), start), expected.end())
                << c.word << " at " << w << " mm: «" << word.left(start).toStdString() << "» | «"
                << word.mid(start).toStdString() << "»";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordWiderThanALine,
    ::testing::Values(
        Syllables{"วิทยาศาสตร์", {QStringLiteral("วิท"), QStringLiteral("ยา"), QStringLiteral("ศาสตร์")}},
        Syllables{"งบประมาณ", {QStringLiteral("งบ"), QStringLiteral("ประ"), QStringLiteral("มาณ")}},
        Syllables{"ศักดิ์สิทธิ์", {QStringLiteral("ศักดิ์"), QStringLiteral("สิทธิ์")}},
        Syllables{"โรงเรียน", {QStringLiteral("โรง"), QStringLiteral("เรียน")}},
        Syllables{"จุฬาลงกรณ์", {QStringLiteral("จุ"), QStringLiteral("ฬาลง"), QStringLiteral("กรณ์")}},
        Syllables{"สตางค์", {QStringLiteral("สตางค์")}}),
    [](const ::testing::TestParamInfo<Syllables>& i) { return std::to_string(i.index); });

} // namespace
} // namespace mrv::report
