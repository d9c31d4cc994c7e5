// The shared picker: its searches (bound values only), choice and cancel with what they leave on the
// table and in dta(4), the window's keys, and the person buffer helpers that callers use.
#include "settings/forms/picker.h"
#include "ui/mastergrid.h"

#include <QRadioButton>

#include "masterforms_fixture.h"

namespace mrv::test {
namespace {

using settings::PickerAnswer;
using settings::PickerRun;

class PickerTest : public MasterFormsTest {
protected:
    void TearDown() override { settings::clearPickerScript(); }
    std::vector<qint64> listed(db::Cursor& c) {
        std::vector<qint64> out;
        const qint64 keep = c.eof() ? 0 : c.recno();
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back(c.recno());
        c.go(keep);
        return out;
    }
};

TEST_F(PickerTest, LeadingNumberReadsTheDigitsAfterLeadingBlanks) {
    const std::pair<const char*, qint64> cases[] = {{"", 0},     {"12", 12}, {"  12", 12}, {"12ab", 12},
                                                    {"ab12", 0}, {"ฝ่าย", 0}, {"007", 7},   {"1 2", 1}};
    for (const auto& [text, n] : cases)
        EXPECT_EQ(settings::leadingNumber(QString::fromUtf8(text)), n) << text;
}

TEST_F(PickerTest, SearchesFilterByBoundValuesAndMoveToTheFirstHit) {
    start();
    db::Cursor& k = work("kgroup");
    k.go(4);
    const settings::PickerDef& def = settings::fedpart1Def();
    PickerRun run(def);
    EXPECT_EQ(s->dta(4), db::Value(4));
    struct Case {
        int mode;
        const char* text;
        std::vector<qint64> rows;
        qint64 current;
    };
    // Code mode: a blank box lists all and keeps the row; a number lists that code; letters are 0.
    // Name and abbreviation modes compare the first n characters, n the trimmed length.
    const Case cases[] = {
        {0, "", {1, 2, 3, 4, 5, 6}, 4},
        {0, "5", {5}, 5},
        {0, "ab", {}, 0},
        {1, "ฝ่าย", {1, 2, 4}, 1},
        {1, "ฝ่ายบริหารง", {2}, 2},
        {1, "  ", {1, 2, 3, 4, 5, 6}, 1},
        {1, "งาน", {3, 6}, 3},
        {2, "ย่อ3", {3}, 3},
        // Typed text is a value, never SQL.
        {1, "' OR 1=1 --", {}, 0},
        {1, "%", {}, 0},
        {1, "ฝ่าย_", {}, 0},
    };
    for (const Case& c : cases) {
        run.search(c.mode, QString::fromUtf8(c.text));
        EXPECT_EQ(listed(k), c.rows) << c.text;
        EXPECT_EQ(k.eof() ? 0 : k.recno(), c.current) << c.text;
    }
    run.first();
    EXPECT_EQ(listed(k).size(), 6u);
    EXPECT_EQ(k.recno(), 1);
    run.last();
    EXPECT_EQ(k.recno(), 6);
    EXPECT_EQ(count(data::kgroup(), 0), 6); // the table itself untouched
}

TEST_F(PickerTest, NameSearchWithLeadingBlanksComparesThemToo) {
    start();
    auto t = s->database()->table(data::kgroup());
    t->write(3, {{QStringLiteral("part"), QStringLiteral("  งานห้องสมุด")}});
    PickerRun run(settings::fedpart1Def());
    db::Cursor& k = work("kgroup");
    run.search(1, QStringLiteral("  งา"));
    EXPECT_EQ(listed(k), std::vector<qint64>{3});
    run.search(1, QStringLiteral("งา"));
    EXPECT_EQ(listed(k), std::vector<qint64>{6});
}

TEST_F(PickerTest, ChoiceLeavesTheChosenRowAndCancelTheRowOfBefore) {
    start();
    db::Cursor& k = work("kgroup");
    k.go(2);
    {
        PickerRun run(settings::fedpart1Def());
        run.search(1, QStringLiteral("งาน"));
        EXPECT_FALSE(run.choose(1, QStringLiteral("part"))); // not listed now
        EXPECT_TRUE(run.choose(6, QStringLiteral("part")));
        EXPECT_TRUE(run.choseRow());
    }
    EXPECT_TRUE(k.filter().isEmpty());
    EXPECT_EQ(k.recno(), 6);
    EXPECT_EQ(s->dta(4), db::Value(6));
    {
        PickerRun run(settings::fedpart1Def());
        run.search(0, QStringLiteral("3"));
        run.cancel();
    }
    EXPECT_TRUE(k.filter().isEmpty());
    EXPECT_EQ(k.recno(), 6);
    // A table standing at its end stays there after a cancel; a run left unfinished is a cancel.
    k.go(0);
    {
        PickerRun run(settings::fedpart1Def());
        run.first();
    }
    EXPECT_TRUE(k.eof());
    EXPECT_TRUE(k.filter().isEmpty());
}

TEST_F(PickerTest, WindowChoosesByEnterAndCancelsByEscape) {
    start();
    db::Cursor& k = work("kgroup");
    k.go(5);
    // The name box is shown first; typing filters the list.
    whenModal<settings::Picker>([](settings::Picker* p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        EXPECT_EQ(p->windowTitle(), QStringLiteral("ค้นหา หน่วยงาน"));
        EXPECT_FALSE(p->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(p->searchBox(1)->isVisible());
        EXPECT_FALSE(p->searchBox(0)->isVisible());
        EXPECT_TRUE(p->option(1)->isChecked());
        EXPECT_EQ(p->grid()->rowCount(), 6);
        typeText(p->searchBox(1), QStringLiteral("ฝ่ายบริหาร"));
        EXPECT_EQ(p->grid()->rowCount(), 3);
        QTest::keyClick(p->searchBox(1), Qt::Key_F9); // last row, focus to the list
        EXPECT_EQ(p->grid()->rowCount(), 6);
        EXPECT_TRUE(p->grid()->hasFocus());
        QTest::keyClick(p->grid(), Qt::Key_Up);
        QTest::keyClick(p->grid(), Qt::Key_Return);
    });
    EXPECT_TRUE(settings::fedpart1());
    EXPECT_EQ(k.recno(), 5);
    EXPECT_TRUE(k.filter().isEmpty());

    k.go(2);
    whenModal<settings::Picker>([](settings::Picker* p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        QTest::keyClick(p, Qt::Key_F3); // code mode: its box shown, emptied, focused, the list whole
        EXPECT_TRUE(p->searchBox(0)->isVisible());
        EXPECT_FALSE(p->searchBox(1)->isVisible());
        EXPECT_TRUE(p->searchBox(0)->hasFocus());
        typeText(p->searchBox(0), QStringLiteral("4"));
        EXPECT_EQ(p->grid()->rowCount(), 1);
        QTest::keyClick(p->searchBox(0), Qt::Key_Escape);
    });
    EXPECT_FALSE(settings::fedpart1());
    EXPECT_EQ(k.recno(), 2);
    EXPECT_TRUE(k.filter().isEmpty());
    EXPECT_EQ(s->dta(4), db::Value(2));
}

TEST_F(PickerTest, ScriptedAnswersTakeTheRealStepsAndRefuseWhatThePickerWouldNotOffer) {
    start();
    db::Cursor& k = work("kgroup");
    k.go(1);
    settings::scriptPicker(PickerAnswer::choose(3, QStringLiteral("yopart")));
    settings::scriptPicker(PickerAnswer::cancel());
    EXPECT_TRUE(settings::fedpart1());
    EXPECT_EQ(k.recno(), 3);
    EXPECT_FALSE(settings::fedpart1());
    EXPECT_EQ(k.recno(), 3);
    EXPECT_EQ(settings::scriptedPickers(), 0u);
    // The number column of the officer picker chooses nothing.
    settings::scriptPicker(PickerAnswer::choose(1, QStringLiteral("idno")));
    EXPECT_THROW(settings::fperson3(), std::logic_error);
}

TEST_F(PickerTest, PersonBufferPiecesAndChoosePersonKeepBoxesOnCancel) {
    start();
    settings::PersonBuffer::load(QStringLiteral("ยศ"), QStringLiteral("ชื่อ"), QString(70, QChar(u'ต')));
    EXPECT_EQ(settings::PersonBuffer::text().size(), 150);
    EXPECT_EQ(settings::PersonBuffer::rank(), report::testing::pad(QStringLiteral("ยศ"), 30));
    EXPECT_EQ(settings::PersonBuffer::name(), report::testing::pad(QStringLiteral("ชื่อ"), 60));
    EXPECT_EQ(settings::PersonBuffer::position(), QString(60, QChar(u'ต')));
    // A caller's shorter buffer reads as blanks where it ends.
    s->dta(45) = QStringLiteral("abc");
    EXPECT_EQ(settings::PersonBuffer::name(), QString(60, QLatin1Char(' ')));

    QLineEdit rank, name, position;
    rank.setText(QStringLiteral("นาย"));
    name.setText(QStringLiteral("ผู้ลงนามเดิม"));
    position.setText(QString(65, QChar(u'ก'))); // a 70-character position box
    settings::scriptPicker(PickerAnswer::cancel());
    EXPECT_FALSE(settings::choosePerson(settings::fperson3, {&rank, &name, &position}));
    EXPECT_EQ(name.text(), QStringLiteral("ผู้ลงนามเดิม"));
    EXPECT_EQ(position.text(), QString(65, QChar(u'ก')));

    settings::scriptPicker(PickerAnswer::choose(2, QStringLiteral("name")));
    EXPECT_TRUE(settings::choosePerson(settings::fperson3, {&rank, &name, &position}));
    EXPECT_EQ(rank.text(), QStringLiteral("ว่าที่ร้อยตรี"));
    EXPECT_EQ(name.text(), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 2"));
    EXPECT_EQ(position.text(), QStringLiteral("ครูผู้ช่วย65 2"));
}

} // namespace
} // namespace mrv::test
