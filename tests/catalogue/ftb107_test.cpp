// The kind marks and labels form: marks by a click, "+" and "-", by entry and all at once; the
// entry applied before a key acts; page 2's count of label pages and its print; without the right.
#include "catalogue/forms/ftb107.h"
#include "report/printers/printers.h"
#include "ui/mastergrid.h"
#include "ui/pageframe.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "catforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Access;
using catalogue::EntryField;
using catalogue::ftb107;

class LabelFormTest : public CatalogueFormsTest {
protected:
    void SetUp() override {
        CatalogueFormsTest::SetUp();
        start();
    }
    // The marks of the consumable kinds in record order ("#" or " ").
    QString marks() {
        QString out;
        auto t = engine().table(data::typd11());
        for (qint64 r = 1; r <= t->reccount(); ++r)
            out += text(engine(), data::typd11(), r, "get1").isEmpty() ? QStringLiteral(" ")
                                                                       : QStringLiteral("#");
        return out;
    }
};

TEST_F(LabelFormTest, MarksByClickKeysEntryAndAllAtOnce) {
    auto f = open<ftb107>(Register::Consumables, Access::Upkeep);
    EXPECT_EQ(f->windowTitle(), "พิมพ์ บาร์โค้ด/บัญชีวัสดุสิ้นเปลือง");
    EXPECT_EQ(f->markGrid()->rowCount(), 6);
    EXPECT_EQ(f->markGrid()->headerText(0), "เลือกพิมพ์");
    EXPECT_TRUE(fits(f.get()));
    shot(f.get(), "ftb107-marks");
    QTest::keyClick(f->markGrid(), Qt::Key_F5);
    EXPECT_EQ(marks(), "      ");
    f->toggleMark(0);
    EXPECT_EQ(marks(), "#     ");
    EXPECT_EQ(f->markGrid()->cellText(0, 0), "#");
    f->markGrid()->setCurrentCell(3, 0);
    QTest::keyClick(f->markGrid(), Qt::Key_Plus);
    EXPECT_EQ(marks(), "#  #  ");
    QTest::keyClick(f->markGrid(), Qt::Key_Minus);
    EXPECT_EQ(marks(), "#     ");

    // By type code "1": the kinds of 00001 and 00011 while typing; applied when a key acts.
    QTest::keyClick(f->markGrid(), Qt::Key_F7);
    txtdata* box = f->entryBox(EntryField::TypeCode);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(f->entryCaption(EntryField::TypeCode)->isVisible());
    typeText(box, "1");
    EXPECT_EQ(f->markGrid()->rowCount(), 4);
    QTest::keyClick(box, Qt::Key_F9);
    QApplication::processEvents();
    EXPECT_EQ(marks(), "###  #");
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(f->markGrid()->rowCount(), 6);
    // The name's start, applied by Esc before the form closes; "%" matches only itself.
    txtdata* name = f->entryBox(EntryField::KindName);
    ASSERT_TRUE(name->hasFocus());
    typeText(name, "แผ่น");
    QTest::keyClick(name, Qt::Key_Escape);
    EXPECT_EQ(marks(), "### ##");
    EXPECT_FALSE(f->isVisible());

    auto g = open<ftb107>(Register::Consumables, Access::Upkeep);
    QTest::keyClick(g->markGrid(), Qt::Key_F5);
    QTest::keyClick(g->markGrid(), Qt::Key_F9);
    typeText(g->entryBox(EntryField::KindName), "%");
    EXPECT_EQ(g->markGrid()->rowCount(), 0);
    QTest::keyClick(g->entryBox(EntryField::KindName), Qt::Key_F7);
    QApplication::processEvents();
    EXPECT_EQ(marks(), "      ");
    EXPECT_TRUE(g->entryBox(EntryField::TypeCode)->hasFocus());
    QTest::keyClick(g->entryBox(EntryField::TypeCode), Qt::Key_F6);
    EXPECT_EQ(marks(), "######"); // a blank entry marks nothing; F6 marks all
    EXPECT_TRUE(messages().empty());
}

TEST_F(LabelFormTest, PageTwoCountsTheMarkedKindsAndPrintsAPage) {
    auto f = open<ftb107>(Register::Consumables, Access::Upkeep);
    QTest::keyClick(f->markGrid(), Qt::Key_F5);
    QTest::keyClick(f->markGrid(), Qt::Key_F3);
    EXPECT_EQ(f->pages()->currentPage(), ftb107::kPrintPage);
    EXPECT_EQ(f->pageCount()->text(), "0");
    EXPECT_TRUE(f->pageSpinner()->isReadOnly());
    EXPECT_FALSE(f->previewButton()->isEnabled());
    EXPECT_FALSE(f->printButton()->isEnabled());
    EXPECT_EQ(f->markedGrid()->rowCount(), 0);
    QTest::keyClick(f->markedGrid(), Qt::Key_F8); // nothing to print

    QTest::keyClick(f->markedGrid(), Qt::Key_F2);
    QTest::keyClick(f->markGrid(), Qt::Key_F6);
    QTest::keyClick(f->markGrid(), Qt::Key_F3);
    EXPECT_EQ(f->pageCount()->text(), "1");
    EXPECT_EQ(f->markedGrid()->rowCount(), 6);
    EXPECT_TRUE(f->previewButton()->isEnabled());
    EXPECT_EQ(f->pageSpinner()->maximum(), 1);
    shot(f.get(), "ftb107-print");
    int pages = -1;
    bool hidden = false;
    whenModal<report::PreviewWindow>([&](report::PreviewWindow* w) {
        hidden = !f->isVisible();
        pages = w->pageCount();
        w->reject();
    });
    QTest::keyClick(f->markedGrid(), Qt::Key_F8);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(line(6).left(126),
              catalogue::labelLine(Register::Consumables, "00011", "0000001", "วัสดุไฟฟ้าและวิทยุ", "หลอดไฟฟ้า"));
    EXPECT_EQ(line(7).trimmed(), "");

    // F5 on this page: the paper advice; No opens the printer manual.
    s.desktop.messages.answers = {Answer::No};
    QTest::keyClick(f->markedGrid(), Qt::Key_F5);
    EXPECT_EQ(lastMessage().title, "ขนาดกระดาษ");
    EXPECT_EQ(marks(), "######");
}

TEST_F(LabelFormTest, WithoutTheRightItOnlyPrints) {
    auto f = open<ftb107>(Register::Durable, Access::ChooseOnly);
    EXPECT_EQ(f->windowTitle(), "พิมพ์ บาร์โค้ด/ทะเบียนครุภัณฑ์");
    EXPECT_EQ(f->markGrid()->headerText(0), "เลือก");
    EXPECT_EQ(f->markGrid()->rowCount(), 4); // the fixed land and building kinds too
    EXPECT_FALSE(f->clearAllButton()->isEnabled());
    EXPECT_FALSE(f->entryOption(EntryField::TypeCode)->isEnabled());
    f->toggleMark(0);
    QTest::keyClick(f->markGrid(), Qt::Key_Minus);
    EXPECT_EQ(text(engine(), data::typd31(), 1, "get1"), "#");
    QTest::keyClick(f->markGrid(), Qt::Key_F3);
    EXPECT_EQ(f->pageCount()->text(), "1");
    EXPECT_TRUE(f->previewButton()->isEnabled());
}

} // namespace
} // namespace mrv::test
