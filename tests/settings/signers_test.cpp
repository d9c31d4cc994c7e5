// The person pickers: the signer and committee pickers over the year's personnel and the supplies
// officer picker. What a choice and a cancel leave in dta(45), on the table and in dta(4).
#include "settings/forms/picker.h"
#include "ui/mastergrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

#include "masterforms_fixture.h"

namespace mrv::test {
namespace {

using report::testing::pad;
using settings::PickerAnswer;

// Runs the person pickers, first with scripted answers and then through the real modal window, and
// checks what they hand back to their caller. The caller fills dta(45), directly or through
// PersonBuffer, and calls a picker. A choice replaces that text with rank, name and position and
// leaves the table on the chosen row, while a cancel leaves both as they were. A script or a
// window handler has to be set before the picker is called, because the call returns only once the
// picker is finished.
class SignersTest : public MasterFormsTest {
protected:
    // The script is not part of the fixture, so an answer left unused would otherwise reach a
    // picker in the next test.
    void TearDown() override { settings::clearPickerScript(); }
    // Builds the expected buffer text: 30 + 60 + 60 = 150 characters, with the name starting at
    // character 31 and the position at character 91.
    static QString personText(const QString& rank, const QString& name, const QString& position) {
        return pad(rank, 30) + pad(name, 60) + pad(position, 60);
    }
};

TEST_F(SignersTest, ChoiceFillsThePersonWithThePositionOfTheColumnChosenIn) {
    start();
    db::Cursor& n = work("namebu");
    // The seeded signers have no rank; giving record 2 one makes the first 30 characters of the
    // buffer worth checking.
    s->database()
        ->table(data::namebu(), 65)
        ->write(2, {{QStringLiteral("sname"), QStringLiteral("ว่าที่ร้อยตรี")}});
    // The list counts from 0 and the records from 1, so element 1 is record 2.
    const Person p = seededSigners()[1];
    struct Case {
        std::function<bool()> picker;
        const char* column;
        QString position;
    };
    // The two pickers offer different pairs of columns: fnamebu2 takes point and yopoint, fnamebu3
    // takes wpoint and yowpoint. Each pair has a full and a short form.
    const Case cases[] = {
        {settings::fnamebu2, "point", p.point},
        {settings::fnamebu2, "yopoint", p.yopoint},
        {settings::fnamebu3, "wpoint", p.wpoint},
        {settings::fnamebu3, "yowpoint", p.yowpoint},
    };
    for (const Case& c : cases) {
        // Starting each case on row 5 makes the move to row 2 visible; without it the later cases
        // would already stand there.
        n.go(5);
        // A caller that wants only a position loads 90 blanks and it; it gets all 150 characters back.
        settings::PersonBuffer::load({}, {}, QStringLiteral("ตำแหน่งเดิม"));
        settings::scriptPicker(PickerAnswer::choose(2, QString::fromLatin1(c.column)));
        EXPECT_TRUE(c.picker()) << c.column;
        EXPECT_EQ(s->dta(45), db::Value(personText(QStringLiteral("ว่าที่ร้อยตรี"), p.name, c.position)))
            << c.column;
        EXPECT_EQ(n.recno(), 2);
        // The table is shared with the caller, so a filter left on it would hide rows from the
        // caller.
        EXPECT_TRUE(n.filter().isEmpty());
        EXPECT_EQ(s->dta(4), db::Value(2));
    }
    // The rank, name, number and barcode columns only move the row.
    for (const char* column : {"idno", "bar", "sname", "name"}) {
        settings::scriptPicker(PickerAnswer::choose(2, QString::fromLatin1(column)));
        // A choice in one of these columns does not finish the picker, so a script that asks for
        // it ends in std::logic_error.
        EXPECT_THROW(settings::fnamebu2(), std::logic_error) << column;
    }
}

TEST_F(SignersTest, CancelLeavesTheCallersBufferAndRowExactly) {
    start();
    db::Cursor& n = work("namebu");
    // The first text has 3 characters and the second the full 150: a cancel must not pad the short
    // one.
    for (const QString& buffer :
         {QStringLiteral("นาย"), personText(QStringLiteral("ยศ"), QStringLiteral("ชื่อ"), {})}) {
        n.go(4);
        s->dta(45) = buffer; // fewer than 150 characters too
        settings::scriptPicker(PickerAnswer::cancel());
        settings::fnamebu3();
        EXPECT_EQ(s->dta(45), db::Value(buffer));
        EXPECT_EQ(n.recno(), 4);
        // A cancel sets dta(4) too, to the number of the row the caller was on.
        EXPECT_EQ(s->dta(4), db::Value(4));
    }
    // A table at its end stays there.
    n.go(0);
    settings::scriptPicker(PickerAnswer::cancel());
    settings::fnamebu2();
    EXPECT_TRUE(n.eof());
}

TEST_F(SignersTest, WindowSearchesByNumberAndNameAndChoosesInThePositionColumns) {
    start(QStringLiteral("66"));
    auto t = s->database()->table(data::namebu(), 66);
    // Year 66 has eight people, so these five make 13 records; with record 13 deleted, 12 rows are
    // listed.
    for (int i = 9; i <= 13; ++i)
        t->append(personRow(i, {{},
                                QStringLiteral("ครูคนที่ %1").arg(i),
                                QStringLiteral("ครู"),
                                QStringLiteral("ครู"),
                                QStringLiteral("ครูชำนาญการ"),
                                QStringLiteral("คศ.2")}));
    t->setDeleted(13, true); // not listed
    db::Cursor& n = work("namebu");
    n.go(3);
    settings::PersonBuffer::loadBlank();
    // Registered before the call to fnamebu2 below, which blocks in the modal window until this
    // handler has made its choice.
    whenModal<settings::Picker>([](settings::Picker* p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        EXPECT_EQ(p->windowTitle(), QStringLiteral("ค้นหา บุคลากร/ตำแหน่ง (ตัวเลือกลงชื่อ)"));
        EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(p->grid()->headerText(4), QStringLiteral("ตำแหน่ง (ลงชื่อ)"));
        EXPECT_EQ(p->grid()->headerText(5), QStringLiteral("ตำแหน่งแบบย่อ (ลงชื่อ)"));
        EXPECT_EQ(p->hint()->text(), QStringLiteral("พบชื่อบุคลากร ให้คลิกหรือ Enter ที่ตารางคอลัมน์ตำแหน่ง\n"
                                                    "หรือ คอลัมน์ตำแหน่งแบบย่อ"));
        EXPECT_EQ(p->grid()->rowCount(), 12);
        EXPECT_EQ(p->grid()->currentRecno(), 3); // on the caller's row
        QTest::keyClick(p, Qt::Key_F5);
        typeText(p->searchBox(0), QStringLiteral("12"));
        // The number has to match as a whole: 12 leaves one row.
        EXPECT_EQ(p->grid()->rowCount(), 1);
        EXPECT_EQ(p->grid()->currentRecno(), 12);
        p->searchBox(0)->setFocus();
        // Two key presses remove the two digits of 12.
        QTest::keyClick(p->searchBox(0), Qt::Key_Backspace);
        QTest::keyClick(p->searchBox(0), Qt::Key_Backspace);
        EXPECT_EQ(p->grid()->rowCount(), 0); // an emptied number box is the number 0
        // F8 drops the search and all 12 rows come back.
        QTest::keyClick(p->searchBox(0), Qt::Key_F8);
        EXPECT_EQ(p->grid()->rowCount(), 12);
        QTest::keyClick(p, Qt::Key_F6);
        typeText(p->searchBox(1), QStringLiteral("ครูคนที่ 1"));
        EXPECT_EQ(p->grid()->rowCount(), 3); // 10, 11 and 12; 13 is deleted
        // A click in the name column moves only; Enter in the short position column chooses.
        p->chooseCell(1, p->columnOf(QStringLiteral("name")));
        EXPECT_TRUE(p->isVisible());
        // Grid rows count from 0, so row 1 is the second of records 10, 11 and 12, which is why
        // record 11 is expected afterwards.
        p->grid()->setCurrentCell(1, p->columnOf(QStringLiteral("yopoint")));
        QTest::keyClick(p->grid(), Qt::Key_Return);
    });
    // No script is set here, so the real window opens.
    EXPECT_TRUE(settings::fnamebu2());
    EXPECT_EQ(n.recno(), 11);
    EXPECT_TRUE(n.filter().isEmpty());
    EXPECT_EQ(settings::PersonBuffer::name(), pad(QStringLiteral("ครูคนที่ 11"), 60));
    EXPECT_EQ(settings::PersonBuffer::position(), pad(QStringLiteral("ครู"), 60));
}

TEST_F(SignersTest, OfficerPickerHandsBackRankNameAndPositionOrNothingOnEscape) {
    start();
    db::Cursor& c = work("namepas");
    c.go(4);
    settings::PersonBuffer::load(QStringLiteral("นาย"), QStringLiteral("คนเดิม"), {});
    // Taken after the load, so the comparison is with the text as the buffer really holds it.
    const QString before = settings::PersonBuffer::text();
    whenModal<settings::Picker>([](settings::Picker* p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        EXPECT_EQ(p->windowTitle(), QStringLiteral("ค้นหา เจ้าหน้าที่พัสดุ"));
        typeText(p->searchBox(1), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 1"));
        EXPECT_EQ(p->grid()->rowCount(), 1);
        // Escape is pressed while the search still narrows the list to one row, so the cancel has
        // to undo the filter as well as keep row 4.
        QTest::keyClick(p->searchBox(1), Qt::Key_Escape);
    });
    settings::fperson3();
    EXPECT_EQ(settings::PersonBuffer::text(), before);
    EXPECT_EQ(c.recno(), 4);
    EXPECT_TRUE(c.filter().isEmpty());

    whenModal<settings::Picker>([](settings::Picker* p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        p->chooseCell(0, p->columnOf(QStringLiteral("idno"))); // the number column chooses nothing
        EXPECT_TRUE(p->isVisible());
        // In this picker the rank column does choose, unlike in the signer pickers, where it only
        // moves the row.
        p->chooseCell(1, p->columnOf(QStringLiteral("sname")));
    });
    settings::fperson3();
    // The text holds all three parts of record 2, although the choice was made in the rank column.
    EXPECT_EQ(settings::PersonBuffer::text(),
              personText(QStringLiteral("ว่าที่ร้อยตรี"), QStringLiteral("เจ้าหน้าที่ปี65 คนที่ 2"),
                         QStringLiteral("ครูผู้ช่วย65 2")));
    EXPECT_EQ(c.recno(), 2); // also the default officer that forms read afterwards
}

} // namespace
} // namespace mrv::test
