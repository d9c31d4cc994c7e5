// The year's settings row: its initialisation and the stored print settings.
#include "core/printsettings.h"
#include "core/yearrow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/scripted.h"
#include "yearfixture.h"

namespace mrv::test {
namespace {

// Runs the year row's initialisation and the print settings functions on an installation on disk,
// and judges them mainly by what is stored in the file. The initialisation test attaches each year
// itself and calls initYearRow on its own cursor, while the saving test goes through usedata and
// openYear. Encoding and decoding are tried on plain strings, without touching the row. Members
// are destroyed in reverse order, so the session goes before the temporary folder it works in.
class YearRowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {60, 65, 99});
        startSession(*s, in);
    }
    // The stored value of a field of year yy's row, read from the file.
    db::Value stored(int yy, const char* field) {
        // Record 1 is the single address row that makeInstallation appends to each year. The
        // year's folder must be attached before this is called.
        auto t = s->database()->table(data::address(), yy);
        return t->readField(1, data::address().fieldIndex(QString::fromLatin1(field)));
    }
    // Returns the text with its padding, so callers can compare the full stored width or trim it
    // themselves.
    QString storedText(int yy, const char* field) { return stored(yy, field).toText(); }

    QTemporaryDir tmp;
    TestSession s;
    Installation in;
};

// The row is first filled with values that differ from the expected ones, so a field that the
// initialisation forgets to reset, or resets when it should not, shows up.
TEST_F(YearRowTest, InitialisationOfEachYear) {
    struct Case {
        int yy;
        QDate first, last;
    };
    // The year runs from 1 October to 30 September and is named after the Buddhist year it ends
    // in. For 65: 2500 + 65 = 2565, less 543 is 2022, so it runs from 1 October 2021 to 30
    // September 2022. Year 99 ends in 2599, which is 2056.
    for (const Case& c : {Case{65, {2021, 10, 1}, {2022, 9, 30}}, Case{60, {2016, 10, 1}, {2017, 9, 30}},
                          Case{99, {2055, 10, 1}, {2056, 9, 30}}}) {
        SCOPED_TRACE(c.yy);
        s->database()->attach(db::Folder::Year, in.year(c.yy), db::Use::Shared, c.yy);
        db::Cursor row(s->database()->table(data::address(), c.yy));
        ASSERT_TRUE(row.top());
        // What the school set before, and what an earlier year left in the row.
        row.replace({{QStringLiteral("pasee"), Decimal("10.00")},
                     {QStringLiteral("sangkad1"), QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน")},
                     {QStringLiteral("sangkad3"), QStringLiteral("สพป.ขอนแก่น เขต 1")},
                     {QStringLiteral("coderr"), QStringLiteral("นบ.")},
                     {QStringLiteral("idpasee"), QStringLiteral("0994000123456")},
                     {QStringLiteral("padmin1"), 2},
                     {QStringLiteral("admin2_1"), QStringLiteral("รักษาการในตำแหน่ง")},
                     {QStringLiteral("admin2_2"), QStringLiteral("ผู้อำนวยการโรงเรียน")},
                     {QStringLiteral("admin1"), QStringLiteral("นายสมชาย ใจดี")},
                     {QStringLiteral("nhpasdo"), QStringLiteral("นางสาวพร ศรี")},
                     {QStringLiteral("namengob2"), QStringLiteral("เงินอุดหนุน")},
                     {QStringLiteral("nomaster"), 41},
                     {QStringLiteral("p_out1"), QStringLiteral("ฝ่ายบริหาร")},
                     {QStringLiteral("p_nob1"), QStringLiteral("31")},
                     {QStringLiteral("y_select"), QStringLiteral("64")}});
        // The call also commits: the cursor has nothing pending afterwards, and the values below
        // are read from the file.
        initYearRow(row, c.yy);
        EXPECT_FALSE(row.modified());

        const QString yy = QString::number(c.yy);
        EXPECT_EQ(stored(c.yy, "yearngob"), db::Value(2500 + c.yy));
        EXPECT_EQ(storedText(c.yy, "y_select"), yy);
        EXPECT_EQ(stored(c.yy, "dayall1"), db::Value(c.first));
        EXPECT_EQ(stored(c.yy, "dayall2"), db::Value(c.last));
        EXPECT_EQ(stored(c.yy, "d_start"), db::Value(c.first));
        // Was 41 before the call; the count starts again with the year.
        EXPECT_EQ(stored(c.yy, "nomaster"), db::Value(0));
        EXPECT_EQ(stored(c.yy, "y_bokoso"), db::Value(2500 + c.yy));
        // Five blanks, a 0 and the four-digit Buddhist year, ten characters in all: "     02565"
        // for year 65. The comparison is untrimmed, so the leading blanks count.
        for (const char* f :
             {"runchkin", "runchkout", "runnonote", "runnoorbuy", "runnoanu", "runnosab", "runnojay"})
            EXPECT_EQ(storedText(c.yy, f), QStringLiteral("     025") + yy) << f;
        EXPECT_EQ(storedText(c.yy, "namengob1").trimmed(), QStringLiteral("เงินงบประมาณ"));
        EXPECT_EQ(storedText(c.yy, "namengob2").trimmed(), QString());
        // Of these, admin1, nhpasdo and p_out1 held text before the call, so blank here means
        // cleared and not merely left alone.
        for (const char* f : {"sadmin1", "admin1", "sadmin3", "admin3", "sadmin5", "admin5", "npasdo",
                              "snhmoney", "nhmoney", "snhpasdo", "nhpasdo", "p_out1"})
            EXPECT_EQ(storedText(c.yy, f).trimmed(), QString()) << f;
        // The school's name follows the titles with no blank between.
        EXPECT_EQ(storedText(c.yy, "admin2").trimmed(), QStringLiteral("ผู้อำนวยการโรงเรียนบ้านหนองบัว"));
        EXPECT_EQ(storedText(c.yy, "admin4").trimmed(), QStringLiteral("รองผู้อำนวยการโรงเรียนบ้านหนองบัว"));
        EXPECT_EQ(storedText(c.yy, "admin6").trimmed(), QStringLiteral("หัวหน้างานจัดสรรงบประมาณ"));
        EXPECT_EQ(storedText(c.yy, "p_out2").trimmed(), QStringLiteral("กอง/ฝ่าย"));
        EXPECT_EQ(storedText(c.yy, "p_out3").trimmed(), QStringLiteral("ผู้สั่งจ่าย"));
        // A mode digit of 2 and 39 ones fill the 40 characters. The field p_f3_6b has no mode
        // digit, so its default is 40 ones.
        const QString defaults = QStringLiteral("2") + QString(39, QLatin1Char('1'));
        for (const QString& f : data::addressPrintSettings())
            EXPECT_EQ(storedText(c.yy, f.toLatin1().constData()),
                      f == QStringLiteral("p_f3_6b") ? QString(40, QLatin1Char('1')) : defaults)
                << f.toStdString();
        // The school's own settings survive the new year.
        EXPECT_EQ(stored(c.yy, "pasee"), db::Value(Decimal("10.00")));
        EXPECT_EQ(storedText(c.yy, "sangkad1").trimmed(), QStringLiteral("สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"));
        EXPECT_EQ(storedText(c.yy, "sangkad3").trimmed(), QStringLiteral("สพป.ขอนแก่น เขต 1"));
        EXPECT_EQ(storedText(c.yy, "coderr").trimmed(), QStringLiteral("นบ."));
        EXPECT_EQ(storedText(c.yy, "idpasee"), QStringLiteral("0994000123456"));
        // The shipped row has 1 here, so a 2 shows that the school's choice was kept and not put
        // back to the shipped value.
        EXPECT_EQ(stored(c.yy, "padmin1"), db::Value(2));
        EXPECT_EQ(storedText(c.yy, "admin2_1").trimmed(), QStringLiteral("รักษาการในตำแหน่ง"));
        EXPECT_EQ(storedText(c.yy, "admin2_2").trimmed(), QStringLiteral("ผู้อำนวยการโรงเรียน"));
    }
}

TEST_F(YearRowTest, PrintSettingsStringsRoundTrip) {
    // Two option digits and 31 flags: 33 digits, the rest of the 40 blank once stored.
    PrintSettings p;
    p.mode = 1;
    p.options = {4, 2};
    for (int i = 0; i < 31; ++i)
        p.flags.push_back(i % 3 == 0 ? 0 : 1);
    // The mode digit comes first, then the options, then the flags, one character each: 1, then 4
    // and 2, then 011 repeated ten times and a last 0.
    const QString text = encodePrintSettings(p);
    EXPECT_EQ(text, QStringLiteral("142") + QStringLiteral("0110110110110110110110110110110"));
    // The string does not say where options end and flags begin, so the caller passes both counts,
    // here 2 and 31.
    PrintSettings back = decodePrintSettings(text + QString(7, QLatin1Char(' ')), 2, 31);
    EXPECT_EQ(back.mode, 1);
    EXPECT_EQ(back.options, p.options);
    EXPECT_EQ(back.flags, p.flags);

    // A blank reads as 0, also past the end of what was stored.
    PrintSettings gaps = decodePrintSettings(QStringLiteral("3 5"), 1, 3);
    // In "3 5" the 3 is the mode, the blank is the one option and the 5 is the first flag; the
    // other two flags lie past the end. A flag keeps its digit and is not reduced to 0 or 1.
    EXPECT_EQ(gaps.mode, 3);
    EXPECT_EQ(gaps.options, std::vector<int>{0});
    EXPECT_EQ(gaps.flags, (std::vector<int>{5, 0, 0}));

    // The loan contract's back page has flags only.
    EXPECT_FALSE(hasModeDigit(QStringLiteral("p_f3_6b")));
    EXPECT_TRUE(hasModeDigit(QStringLiteral("p_f3_6")));
    // The last argument says that there is no mode digit, so the first character is already a flag
    // and the mode stays 0.
    PrintSettings flagsOnly = decodePrintSettings(QString(40, QLatin1Char('1')), 0, 25, false);
    EXPECT_EQ(flagsOnly.mode, 0);
    EXPECT_EQ(flagsOnly.flags, std::vector<int>(25, 1));

    // Each value has a single character, so 10 cannot be encoded and throws; written as two digits
    // it would shift everything after it.
    p.options = {10};
    EXPECT_THROW(encodePrintSettings(p), std::invalid_argument);
}

TEST_F(YearRowTest, SavingPrintSettingsAsksAndWritesOnlyThatField) {
    usedata();
    openYear(QStringLiteral("65"));
    db::Cursor& address = s->work()[QStringLiteral("address")];
    // A settings form's edit in progress stays pending, with the old value its check compares.
    address.set(QStringLiteral("admin1"), QStringLiteral("นายใหม่"));

    PrintSettings p{2, {3, 1}, {1, 0, 1}};
    // The scripted message box gives this answer, so the first call is refused and must leave the
    // stored field as it was.
    s.desktop.messages.answers = {Answer::Cancel};
    EXPECT_FALSE(savePrintSettings(QStringLiteral("p_nob3"), p));
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    const Message& ask = s.desktop.messages.last();
    EXPECT_EQ(ask.text, QStringLiteral("เพื่อความรวดเร็ว เก็บค่าตั้งพิมพ์นี้ไว้ใช้ครั้งต่อไป"));
    EXPECT_EQ(ask.title, QStringLiteral("เก็บค่าตั้งพิมพ์ไว้ใช้ครั้งต่อไป"));
    EXPECT_EQ(ask.buttons, Buttons::OkCancel);
    // The second button, Cancel, is the default, so confirming without choosing does not overwrite
    // the stored settings.
    EXPECT_EQ(ask.defaultButton, 2);
    // Still the default string that the year's initialisation wrote when openYear first opened the
    // year.
    EXPECT_EQ(storedText(65, "p_nob3"), QStringLiteral("2") + QString(39, QLatin1Char('1')));

    s.desktop.messages.answers = {Answer::Ok};
    EXPECT_TRUE(savePrintSettings(QStringLiteral("p_nob3"), p));
    // Mode 2, options 3 and 1, flags 1, 0, 1 give 231101; blanks fill the rest, so nothing of the
    // longer default is left behind.
    EXPECT_EQ(storedText(65, "p_nob3"), QStringLiteral("231101") + QString(34, QLatin1Char(' ')));
    EXPECT_FALSE(address.table().holdsAny());
    // Saving must not commit the whole row: admin1 is still pending in the cursor, and the file
    // still has it blank.
    EXPECT_TRUE(address.fieldModified(QStringLiteral("admin1")));
    EXPECT_EQ(storedText(65, "admin1").trimmed(), QString());

    PrintSettings back = restorePrintSettings(QStringLiteral("p_nob3"), 2, 3);
    EXPECT_EQ(back.mode, 2);
    EXPECT_EQ(back.options, p.options);
    EXPECT_EQ(back.flags, p.flags);

    s.desktop.messages.answers = {Answer::Ok};
    EXPECT_TRUE(savePrintSettings(QStringLiteral("p_f3_6b"), PrintSettings{0, {}, {0, 1, 1}}));
    // Without a mode digit just the three flags are stored; had the mode been written, the text
    // would be 0011.
    EXPECT_EQ(storedText(65, "p_f3_6b").trimmed(), QStringLiteral("011"));
    unusedata();
}

} // namespace
} // namespace mrv::test
