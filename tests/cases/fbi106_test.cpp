// The case chooser as the case list opens it: the kind options by their keys and the id typed in
// its box, a choice by a click or a barcode, the refusal of a locked case, the administrator's lock
// column behind the password gate, the way into the change of kind, and the print of the list.
#include "cases/forms/fbi105.h"
#include "cases/forms/fbi106.h"
#include "core/apphooks.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "caseyear.h"
#include "support/modal.h"
#include "toolforms_fixture.h"

namespace mrv::test {
namespace {

using namespace cases;
using Chooser = cases::ui::fbi106;

class ChooserFormTest : public CaseToolFormsTest {
protected:
    void TearDown() override {
        appHooks().fopass = nullptr;
        CaseToolFormsTest::TearDown();
    }
    // Purchases 1, 5, ..., hires 2, 6, ..., donations 3, 7, ..., requisitions 4, 8, ...
    void year(qint64 n) {
        start();
        fillCases(*s->database(), kYear, n, QDate(2023, 10, 2));
        master1().top();
    }
    static void click(MasterGrid* g, int row, int column, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(g->viewport(), b, {}, g->cellRect(row, column).center());
    }
    static QStringList ids(MasterGrid* g) {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r)
            out << g->cellText(r, 0);
        return out;
    }
};

TEST_F(ChooserFormTest, KindKeysAndTheIdBoxFilterTheListAndAClickChooses) {
    year(8);
    auto f = open<Chooser>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 67 ] เลือกใบเสร็จ/ใบเบิกพัสดุเก่า"));
    EXPECT_TRUE(f->idBox()->hasFocus());
    EXPECT_TRUE(f->option(1)->isChecked());
    EXPECT_EQ(ids(f->grid()).size(), 8);
    EXPECT_TRUE(f->barcodeBox()->isHidden());
    EXPECT_EQ(f->grid()->cellText(1, 1), QStringLiteral("T"));
    expectFitsSmallScreen(f.get());
    picture(f.get(), QStringLiteral("fbi106"));

    QTest::keyClick(f->idBox(), Qt::Key_F4);
    EXPECT_TRUE(f->option(3)->isChecked());
    EXPECT_EQ(ids(f->grid()), (QStringList{"2", "6"}));
    EXPECT_TRUE(f->idBox()->hasFocus());
    struct Case {
        const char* typed;
        QStringList rows;
    };
    for (const Case& c :
         {Case{"6", {"6"}}, Case{"5", {}}, Case{"06", {"6"}}, Case{"x", {}}, Case{"", {"2", "6"}}}) {
        enter(f->idBox(), QString::fromLatin1(c.typed));
        EXPECT_EQ(ids(f->grid()), c.rows) << c.typed;
    }
    QTest::keyClick(f->idBox(), Qt::Key_F7);
    EXPECT_EQ(ids(f->grid()), (QStringList{"4", "8"}));
    QTest::keyClick(f->idBox(), Qt::Key_F9);
    EXPECT_EQ(master1().recno(), 8);
    EXPECT_TRUE(f->idBox()->hasFocus());

    // A locked case is refused; the list stays.
    table(data::master1())->write(4, {{QStringLiteral("edit_log"), false}});
    click(f->grid(), 0, 3);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kLockedCase.text, .title = kLockedCase.title, .icon = Icon::Stop}));
    EXPECT_TRUE(f->isVisible());
    click(f->grid(), 1, 3);
    EXPECT_TRUE(f->chosen());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(master1().recno(), 8);
    EXPECT_TRUE(master1().filter().isEmpty());
}

TEST_F(ChooserFormTest, BarcodeSearchTakesWholeBarcodesAndZeroGoesBack) {
    year(8);
    auto f = open<Chooser>();
    QTest::keyClick(f->idBox(), Qt::Key_F3);
    QTest::keyClick(f->idBox(), Qt::Key_F9); // case 5, the last purchase
    QTest::keyClick(f->idBox(), Qt::Key_F12);
    EXPECT_TRUE(f->barcodeBox()->isVisible());
    EXPECT_TRUE(f->barcodeNote()->isVisible());
    EXPECT_TRUE(f->barcodeBox()->hasFocus());
    EXPECT_TRUE(f->option(1)->isChecked());
    EXPECT_FALSE(f->option(2)->isEnabled());
    EXPECT_FALSE(f->cancelButton()->isEnabled());
    EXPECT_FALSE(f->grid()->isEnabled());
    EXPECT_TRUE(f->idBox()->isReadOnly());
    EXPECT_EQ(ids(f->grid()).size(), 8);

    // Only a whole barcode is found; anything else leaves an empty box, without a word.
    typeText(f->barcodeBox(), QStringLiteral("3"));
    QTest::keyClick(f->barcodeBox(), Qt::Key_Return);
    EXPECT_EQ(f->barcodeBox()->text(), QString());
    EXPECT_TRUE(f->barcodeBox()->hasFocus());
    EXPECT_EQ(messageCount(), 0u);
    typeText(f->barcodeBox(), QStringLiteral("0"));
    QTest::keyClick(f->barcodeBox(), Qt::Key_Return);
    EXPECT_TRUE(f->barcodeBox()->isHidden());
    EXPECT_TRUE(f->grid()->isEnabled());
    EXPECT_TRUE(f->idBox()->hasFocus());
    EXPECT_FALSE(f->idBox()->isReadOnly());
    EXPECT_EQ(master1().recno(), 5);

    // A locked case's barcode is refused and the search goes on; typed full, a barcode chooses.
    table(data::master1())->write(3, {{QStringLiteral("edit_log"), false}});
    QTest::keyClick(f->idBox(), Qt::Key_F12);
    typeText(f->barcodeBox(), QStringLiteral("000003"));
    EXPECT_TRUE(isMessage(lastMessage(), {.text = kLockedCase.text, .icon = Icon::Stop}));
    EXPECT_TRUE(f->barcodeBox()->hasFocus());
    EXPECT_EQ(f->barcodeBox()->text(), QString());
    typeText(f->barcodeBox(), QStringLiteral("000006"));
    EXPECT_TRUE(f->chosen());
    EXPECT_EQ(master1().recno(), 6);
    EXPECT_TRUE(master1().order().isEmpty());
}

TEST_F(ChooserFormTest, TheLockColumnOpensBehindTheAdministratorPassword) {
    year(4);
    int asked = 0;
    bool answer = false;
    appHooks().fopass = [&] {
        ++asked;
        return answer;
    };
    auto f = open<Chooser>();
    EXPECT_EQ(f->lockButton()->text(), QStringLiteral("เปิดแก้ไขคอลัมน์ แก้ไขได้ ^A"));
    EXPECT_EQ(f->lockColumnColours(), std::pair(QColor(255, 0, 0), QColor(255, 255, 192)));
    QTest::keyClick(f->idBox(), Qt::Key_A, Qt::ControlModifier); // a wrong password: nothing changes
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(f->lockButton()->text(), QStringLiteral("เปิดแก้ไขคอลัมน์ แก้ไขได้ ^A"));
    EXPECT_EQ(messageCount(), 0u);

    answer = true;
    QTest::keyClick(f->idBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = kLockColumnOpened.text,
                                          .title = QStringLiteral("รหัสผ่านผู้ควบคุมระบบถูกต้อง"),
                                          .icon = Icon::Exclamation}));
    EXPECT_EQ(f->lockButton()->text(), QStringLiteral("ปิดแก้ไขคอลัมน์ แก้ไขได้ ^A"));
    EXPECT_EQ(f->lockButton()->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_EQ(f->lockColumnColours(), std::pair(QColor(0, 0, 128), QColor(Qt::white)));
    picture(f.get(), QStringLiteral("fbi106_open"));

    // A click in the column turns the flag over at once and does not choose.
    click(f->grid(), 1, 1);
    EXPECT_EQ(stored(2, "edit_log"), db::Value(false));
    EXPECT_EQ(f->grid()->cellText(1, 1), QStringLiteral("F"));
    EXPECT_TRUE(f->isVisible());
    click(f->grid(), 1, 1);
    EXPECT_EQ(stored(2, "edit_log"), db::Value(true));
    click(f->grid(), 1, 1);
    EXPECT_FALSE(table(data::master1())->holdsAny());

    // Locked again without asking; a click in the column then chooses, and case 2 is refused.
    QTest::keyClick(f->idBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(f->lockButton()->text(), QStringLiteral("เปิดแก้ไขคอลัมน์ แก้ไขได้ ^A"));
    click(f->grid(), 1, 1);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = kLockedCase.text}));
    EXPECT_EQ(stored(2, "edit_log"), db::Value(false));
    EXPECT_FALSE(f->chosen());
}

TEST_F(ChooserFormTest, ChangeOfKindOnlyOnACaseWithoutLines) {
    year(4);
    table(data::master1())->write(2, {{QStringLiteral("orderline"), 1}}); // one explanation line
    auto f = open<Chooser>();
    QTest::keyClick(f->idBox(), Qt::Key_F4);
    QTest::keyClick(f->idBox(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(
        isMessage(lastMessage(),
                  {.text = kCaseHasLines.text, .title = kCaseHasLines.title, .icon = Icon::Exclamation}));
    EXPECT_TRUE(f->option(1)->isChecked()); // the list shows all cases again, on the case
    EXPECT_EQ(ids(f->grid()).size(), 4);
    EXPECT_EQ(f->grid()->currentRecno(), 2);

    // A right click on the donation opens the change of kind; it becomes a hire for repairs.
    whenModal<cases::ui::fbi105>([](cases::ui::fbi105* k) {
        k->after()->kinds[1]->click();
        k->after()->characters[1]->click();
        k->after()->methods[1]->click();
        QTest::keyClick(k->okButton(), Qt::Key_F12);
    });
    const QPoint at = f->grid()->cellRect(2, 4).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, f->grid()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(f->grid()->viewport(), &menu);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(stored(3, "typebj").toText(), kindText(Kind::Hire));
    EXPECT_EQ(f->grid()->cellText(2, 2), QStringLiteral("จัดจ้าง"));
    EXPECT_EQ(f->grid()->cellText(2, 3), QStringLiteral("ซ่อมครุภัณฑ์เก่า"));
    EXPECT_EQ(f->grid()->cellText(2, 4), QStringLiteral("วิธีคัดเลือก"));
}

TEST_F(ChooserFormTest, PrintsTheListFromTheCurrentRowInItsFilter) {
    year(12);
    capturePrints();
    auto f = open<Chooser>();
    QTest::keyClick(f->idBox(), Qt::Key_F3);
    click(f->grid(), 1, 0, Qt::RightButton); // the pointer on the second purchase without choosing
    f->grid()->setCurrentCell(1, 0);
    QTest::keyClick(f->idBox(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].layout, QStringLiteral("rebised"));
    EXPECT_EQ(prints[0].target, PrintTarget::Preview);
    EXPECT_EQ(prints[0].rows, (std::vector<qint64>{5, 9}));
    EXPECT_EQ(s->dta(7), db::Value(2));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->option(2)->isChecked());
    EXPECT_EQ(ids(f->grid()), (QStringList{"1", "5", "9"}));
}

} // namespace
} // namespace mrv::test
