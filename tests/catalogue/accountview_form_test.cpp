// The account view on the snapshot as the catalogue form opens it: its header and grid, cells typed
// over into the snapshot alone, the date's tooltip, the children it opens on F9, F8 and F4 and the
// account it shows again after them; the page print's boxes, choices and prints; the registry's
// line through which the catalogue form and the hub open the view.
#include "catalogue/forms/accountgrid.h"
#include "catalogue/forms/ftb108.h"
#include "catalogue/forms/ftb109.h"
#include "catalogue/forms/ftb115.h"
#include "catalogue/forms/ftb121.h"
#include "catalogue/forms/headingspanel.h"
#include "catalogue/forms/printmodes.h"
#include "catalogue/gridcolumns.h"
#include "core/dispatcher.h"
#include "core/thaitext.h"
#include "ui/zkclass.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>

#include "accountforms_fixture.h"

namespace mrv::test {
namespace {

using catalogue::ftb108;
using catalogue::ftb109;

class AccountViewForm : public AccountFormsTest {
protected:
    void SetUp() override {
        AccountFormsTest::SetUp();
        openAccount();
    }
    // Looks the column up by field name in the grid's own column list, so the tests don't depend
    // on the order of the columns.
    static int column(ftb108& f, const char* field) {
        return columnOf(f.grid()->cursorModel()->columns(), QString::fromLatin1(field));
    }
};

TEST_F(AccountViewForm, ShowsTheKindsHeaderAndEveryMovementWithItsPageAndLine) {
    auto f = open<ftb108>();
    EXPECT_TRUE(f->windowTitle().isEmpty());
    EXPECT_TRUE(fitsSmallScreen(f.get()));
    keepPicture(f.get(), "ftb108");
    struct Box {
        const char* name;
        QString text;
    };
    // The texts are compared as displayed, so the quantities need their two decimals.
    for (const Box& b : {Box{"type", "2"}, Box{"kind", "15"}, Box{"typeName", "วัสดุสำนักงาน"},
                         Box{"kindName", "กระดาษ A4 80 แกรม"}, Box{"size", "A4 สีขาว"}, Box{"unit", "รีม"},
                         Box{"place", "ห้องพัสดุ ชั้น 2"}, Box{"code", "P-15"}, Box{"highest", "50.00"},
                         Box{"lowest", "5.00"}, Box{"broughtForward", "10.00"}}) {
        txtbackground* box = f->headerBox(QString::fromLatin1(b.name));
        ASSERT_NE(box, nullptr) << b.name;
        EXPECT_EQ(box->text(), b.text) << b.name;
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << b.name; // skipped by Tab
    }

    MasterGrid* g = f->grid();
    ASSERT_EQ(g->rowCount(), 17);
    ASSERT_EQ(g->columnCount(), 13);
    struct Cell {
        int row;
        const char* field;
        QString text;
    };
    for (const Cell& c : {Cell{0, "day1_t", "05/10/2564"}, Cell{0, "rub", "20.00"}, Cell{0, "ssum", "30.00"},
                          Cell{0, "perunit", "115.50"}, Cell{14, "n_page", "1"}, Cell{14, "n_line", "15"},
                          Cell{15, "n_page", "2"}, Cell{15, "n_line", "1"}, Cell{15, "jay", "30.00"},
                          Cell{15, "ssum", "-14.00"}, Cell{16, "raykan", "รับจากร้านสมใจ"}})
        EXPECT_EQ(g->cellText(c.row, column(*f, c.field)), c.text) << c.row << " " << c.field;
    // These five fields and the eight below make up the 13 columns, so a column added to the grid
    // has to be placed in one of the two lists.
    for (const char* field : {"n_page", "n_line", "day1_t", "idcode", "order"})
        EXPECT_FALSE(g->cellEditable(0, column(*f, field))) << field;
    for (const char* field : {"raykan", "rub", "jay", "ssum", "agasan", "perunit", "place", "note"})
        EXPECT_TRUE(g->cellEditable(0, column(*f, field))) << field;
}

TEST_F(AccountViewForm, CellsTypedOverReachTheSnapshotAloneAndNothingIsWorkedOutAgain) {
    auto f = open<ftb108>();
    MasterGrid* g = f->grid();
    // The record number is taken before typing, so that the snapshot row and the movement behind
    // it can be read directly, without relying on where the grid's cursor ends up.
    const qint64 first = g->cursorModel()->recnoAt(0);
    typeIntoCell(g, 0, column(*f, "rub"), "25");
    typeIntoCell(g, 1, column(*f, "raykan"), "จ่ายให้ครูสมศรี");
    EXPECT_EQ(snapshotValue(first, "rub"), db::Value(Decimal(25)));
    // Worked out again, it would be 10 + 25 = 35.
    EXPECT_EQ(snapshotValue(first, "ssum"), db::Value(Decimal(30))); // the balance as it was
    EXPECT_EQ(g->cellText(0, column(*f, "rub")), "25.00");
    EXPECT_EQ(movementValue(first, "rub"), db::Value(Decimal(20)));
    EXPECT_EQ(db::rtrimmed(snapshotValue(g->cursorModel()->recnoAt(1), "raykan").toText()), "จ่ายให้ครูสมศรี");

    // A number cell takes only a number that fits its field.
    g->setCurrentCell(2, column(*f, "jay"));
    // The editor is reached through the focus widget, since the grid creates it only when editing
    // starts. The null check ends the test if editing did not begin.
    g->edit(g->model()->index(2, column(*f, "jay")));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The letter is dropped as it is typed and the digits around it stay. In the same way the
    // twelfth digit below is not taken, as the field has room for eleven before the point.
    QTest::keyClicks(editor, "1x2");
    EXPECT_EQ(editor->text(), "12");
    editor->selectAll();
    QTest::keyClicks(editor, "123456789012");
    EXPECT_EQ(editor->text(), "12345678901"); // 99,999,999,999.99 at most
    // Esc closes the editor without committing the typed digits.
    QTest::keyClick(editor, Qt::Key_Escape);
}

TEST_F(AccountViewForm, DateColumnTellsTheDateOfTheRowLastClicked) {
    auto f = open<ftb108>();
    MasterGrid* g = f->grid();
    // Row 15 is made current while the tooltip is asked for over row 3. The expected date is that
    // of row 15, so a tip that followed the mouse would fail here.
    g->setCurrentCell(15, column(*f, "raykan"));
    const int date = column(*f, "day1_t");
    const QPoint at = g->cellRect(3, date).center(); // the mouse over another row of the column
    // The event is sent straight to the viewport, which avoids waiting for the hover delay. It
    // needs the position twice, in viewport and in screen coordinates.
    QHelpEvent tip(QEvent::ToolTip, at, g->viewport()->mapToGlobal(at));
    QApplication::sendEvent(g->viewport(), &tip);
    EXPECT_EQ(QToolTip::text(), datetocw(QDate(2022, 2, 1)));
    // The tooltip is shared by the whole application, so it is taken down before the test goes on.
    QToolTip::hideText();
    // A row without a date tells none (never 1 January 2543).
    g->cursor().replace(QStringLiteral("day1"), db::Value(QDate()));
    EXPECT_EQ(catalogue::dateTipOf(g->cursor()), QString());
}

TEST_F(AccountViewForm, ChildFormsOpenWhileTheViewHidesAndTheAccountShowsAgainAfterThem) {
    auto f = open<ftb108>();
    struct Case {
        Qt::Key key;
        std::function<bool(QWidget*)> isChild;
    };
    // Each key is pressed on the same open view, so whatever one child leaves behind would show up
    // in the next case.
    for (const Case& c :
         {Case{Qt::Key_F9, [](QWidget* w) { return qobject_cast<ftb109*>(w) != nullptr; }},
          Case{Qt::Key_F8,
               [](QWidget* w) {
                   auto* l = qobject_cast<catalogue::ftb115*>(w);
                   // qobject_cast also succeeds for derived classes, so the F8 case has to rule
                   // out ftb121 as well as match ftb115.
                   return l && !qobject_cast<catalogue::ftb121*>(w);
               }},
          Case{Qt::Key_F4, [](QWidget* w) { return qobject_cast<catalogue::ftb121*>(w) != nullptr; }}}) {
        bool opened = false, viewHidden = false;
        // The handler is set before the key press, because keyClick returns only after the child's
        // modal run has ended. Visibility must be read inside it, as the view is back on screen by
        // the time the checks below run, and reject() is what ends that run.
        whenModal<Form>([&](Form* child) {
            opened = c.isChild(child);
            viewHidden = !f->isVisible();
            // An issue list leaves the snapshot filtered its own way until it closes.
            if (auto* list = qobject_cast<catalogue::ftb115*>(child)) list->allKindsOption()->click();
            child->reject();
        });
        QTest::keyClick(f->grid(), c.key);
        EXPECT_TRUE(opened) << c.key;
        EXPECT_TRUE(viewHidden) << c.key;
        EXPECT_TRUE(f->isVisible()) << c.key;
        // All 17 rows and the order typd12nd1 must be back after each child, including the issue
        // lists that were switched to all kinds. Rows missing here would mean that a child's
        // filter outlived it.
        EXPECT_EQ(f->grid()->rowCount(), 17) << c.key;
        EXPECT_EQ(work("tpd12tmp").order(), "typd12nd1");
    }
    QTest::keyClick(f->grid(), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(AccountViewForm, CatalogueAndHubOpenTheViewByNameAndTheMenuEntriesStand) {
    bool shown = false;
    // If no ftb108 opens, the handler never runs and shown stays false. The click on the close
    // button lets open() return.
    whenModal<ftb108>([&](ftb108* v) {
        shown = v->grid()->rowCount() == 17;
        v->closeButton()->click();
    });
    formRegistry().open(QStringLiteral("ftb108"));
    EXPECT_TRUE(shown);
    for (int code : {301, 302, 402})
        EXPECT_TRUE(menuEntryStands(code)) << code;
    EXPECT_EQ(formRegistry().find(menuFormName(301))->rights, 28);
    EXPECT_EQ(formRegistry().find(menuFormName(302))->rights, 29);
    EXPECT_EQ(formRegistry().find(menuFormName(402))->rights, 31);
}

// Typed numbers may hold commas and outer spaces, and an empty cell counts as 0. Extra decimals
// are rounded half up, so 1.005 becomes 1.01. A number that is malformed or too wide gives
// nullopt, while text that is too long is cut to the field's length.
TEST(AccountGridCells, TypedTextReadAsTheFieldsValue) {
    const db::FieldDef quantity = data::typd12().field(QStringLiteral("rub")); // N14.2
    const db::FieldDef balance = data::typd12().field(QStringLiteral("ssum")); // N15.2
    const db::FieldDef note = data::typd12().field(QStringLiteral("note"));    // C12: twelve code points
    struct Case {
        const db::FieldDef* field;
        QString typed;
        std::optional<db::Value> value;
    };
    // The sign and the point count towards the width. With its two decimals -99999999999 takes 15
    // places, one too many for N14.2, while -99999999999.99 just fits N15.2. In the text case a
    // Thai vowel sign counts as a code point of its own.
    for (const Case& c :
         {Case{&quantity, "1,234.5", db::Value(Decimal("1234.5"))},
          Case{&quantity, " 12 ", db::Value(Decimal(12))}, Case{&quantity, "", db::Value(Decimal(0))},
          Case{&quantity, "1.005", db::Value(Decimal("1.01"))}, Case{&quantity, "12a", std::nullopt},
          Case{&quantity, "99999999999.99", db::Value(Decimal("99999999999.99"))},
          Case{&quantity, "100000000000", std::nullopt}, Case{&quantity, "-99999999999", std::nullopt},
          Case{&balance, "-99999999999.99", db::Value(Decimal("-99999999999.99"))},
          Case{&note, "หมายเหตุยาวเกินสิบสองตัว", db::Value(QStringLiteral("หมายเหตุยาวเ"))}}) {
        EXPECT_EQ(catalogue::typedValue(*c.field, c.typed), c.value) << c.typed.toStdString();
    }
}

// Builds on the view's fixture because the page print works on the account snapshot, which has to
// be open before ftb109 is.
class PagePrintForm : public AccountViewForm {
protected:
    void SetUp() override {
        AccountViewForm::SetUp();
        form = open<ftb109>();
    }
    // Writes boxes 1 to n as one string: '-' for a disabled box, otherwise '1' for ticked and '0'
    // for clear. A disabled box reads '-' whether or not it is ticked.
    QString ticks(const std::function<QCheckBox*(int)>& box, int n) const {
        QString out;
        for (int i = 1; i <= n; ++i)
            out += !box(i)->isEnabled() ? u'-' : box(i)->isChecked() ? u'1' : u'0';
        return out;
    }
    QString lineTicks() const {
        return ticks([this](int i) { return form->lineBox(i); }, 15);
    }
    std::unique_ptr<ftb109> form;
};

TEST_F(PagePrintForm, LineBoxesFollowThePageAndTheAllBoxTicksOrClearsEverything) {
    EXPECT_EQ(form->windowTitle(), "พิมพ์บัญชีวัสดุสิ้นเปลือง ปีงบประมาณ 65");
    EXPECT_TRUE(fitsSmallScreen(form.get()));
    keepPicture(form.get(), "ftb109");
    // 17 movements at 15 lines a page make two pages.
    EXPECT_EQ(form->pageCountBox()->text(), "2");
    EXPECT_EQ(lineTicks(), QString(15, u'1'));

    struct Case {
        int typed, page;
        QString lines;
    };
    // Page 2 holds the remaining 17 - 15 = 2 lines, so its other 13 boxes are disabled. A page out
    // of range goes to page 1, not to the nearest page: 3 gives 1, where clamping would give 2.
    // Going back to page 2 in between makes each return to page 1 a real change.
    for (const Case& c : {Case{2, 2, "11" + QString(13, u'-')}, Case{0, 1, QString(15, u'1')},
                          Case{2, 2, "11" + QString(13, u'-')}, Case{3, 1, QString(15, u'1')}}) {
        form->pageSpinner()->setValue(c.typed);
        EXPECT_EQ(form->pageSpinner()->value(), c.page) << c.typed;
        EXPECT_EQ(lineTicks(), c.lines) << c.typed;
    }

    form->lineBox(3)->click();
    form->headingBox()->click();
    EXPECT_EQ(lineTicks(), "110" + QString(12, u'1'));
    form->pageSpinner()->setValue(2);
    EXPECT_TRUE(form->headingBox()->isChecked()); // a new page ticks the heading again

    // The first click clears, since the box starts out ticked, and the second ticks everything
    // again. The 13 boxes without a movement stay disabled through both.
    form->allBox()->click();
    EXPECT_EQ(lineTicks(), "00" + QString(13, u'-'));
    EXPECT_EQ(ticks([this](int i) { return form->columnBox(i); }, 6), "000000");
    EXPECT_FALSE(form->headingBox()->isChecked());
    EXPECT_FALSE(form->barcodeBox()->isChecked());
    form->allBox()->click();
    EXPECT_EQ(lineTicks(), "11" + QString(13, u'-'));
    EXPECT_TRUE(form->barcodeBox()->isChecked());
}

TEST_F(PagePrintForm, PrintsTheChosenPageWithTheChoicesWhileTheFormHides) {
    PrintRecorder printed(form.get());
    form->pageSpinner()->setValue(2);
    form->allBox()->click();
    form->lineBox(2)->click();
    form->columnBox(5)->click();
    catalogue::HeadingsPanel* h = form->headings();
    h->affiliationOption(catalogue::AffiliationChoice::Province)->click();
    enterText(h->unitBox(), "  งานพัสดุ โรงเรียนบ้านหนองบัว  ");
    // Four key presses give two jobs: F8 previews and F9 goes to the printer, each with the mode
    // set by the Ctrl key before it, 1 and then 2 in dta(5).
    QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(form->previewButton(), Qt::Key_F8);
    QTest::keyClick(form->previewButton(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(form->previewButton(), Qt::Key_F9);

    ASSERT_EQ(printed.jobs.size(), 2u);
    const PrintedJob& preview = printed.jobs[0];
    EXPECT_EQ(preview.layout, "repd103");
    EXPECT_EQ(preview.target, PrintTarget::Preview);
    // Recorded at the moment of printing; the form is visible again by the end of the test.
    EXPECT_FALSE(preview.formVisible);
    // The recorded array counts from 0, so dta[n] here is dta(n + 1) in the session.
    EXPECT_EQ(preview.dta[4], db::Value(1)); // dta(5), data only
    EXPECT_EQ(preview.dta[5], db::Value("01" + QString(13, u'0')));
    EXPECT_EQ(preview.dta[10], db::Value("000010"));
    EXPECT_EQ(preview.dta[8], db::Value("สำนักงานเขตพื้นที่การศึกษามัธยมศึกษาขอนแก่น"));
    // The spaces typed around the text are gone.
    EXPECT_EQ(preview.dta[9], db::Value("งานพัสดุ โรงเรียนบ้านหนองบัว"));
    EXPECT_EQ(preview.dta[16], db::Value(0)); // no barcode
    EXPECT_EQ(preview.dta[17], db::Value(0)); // no heading
    // Type, kind and page, then the page again with the full Buddhist year.
    EXPECT_EQ(preview.dta[18], db::Value("2/15/2 (2/2565)"));
    EXPECT_EQ(preview.line(0).mid(129, 14), "         16.00"); // page 2 carries line 15's balance
    EXPECT_EQ(printed.jobs[1].target, PrintTarget::Printer);
    EXPECT_EQ(printed.jobs[1].dta[4], db::Value(2));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PagePrintForm, SchoolDepartmentHeadingTakesTheDepartmentThePickerLeavesEvenOnEsc) {
    catalogue::HeadingsPanel* h = form->headings();
    EXPECT_EQ(h->affiliationBox()->text(), "สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน");
    EXPECT_EQ(h->unitBox()->text(), kTestSchool);
    // On cancel the heading takes the department the pointer stands on, so the pointer is put on a
    // known row first.
    work("kgroup").go(2);
    settings::scriptPicker(settings::PickerAnswer::cancel());
    h->unitOption(catalogue::UnitChoice::SchoolDepartment)->click();
    EXPECT_EQ(h->unitBox()->text(), "กลุ่มบริหารงานการเงิน");
    settings::scriptPicker(settings::PickerAnswer::choose(1, "part"));
    // Clicking the option that is already chosen must open the picker again, or the department
    // could not be changed.
    h->unitOption(catalogue::UnitChoice::SchoolDepartment)->click();
    EXPECT_EQ(h->unitBox()->text(), "กลุ่มบริหารงานวิชาการ");
    h->unitOption(catalogue::UnitChoice::SuppliesOffice)->click();
    EXPECT_EQ(h->unitBox()->text(), "Marovin");
}

TEST_F(PagePrintForm, PaperButtonAdvisesLandscapeAndNoOpensThePrinterManual) {
    QDir(in.program).mkpath(QStringLiteral("manuals"));
    // An empty file is enough: the test checks which path is handed to the shell, not what the
    // file holds.
    QFile manual(in.program + QStringLiteral("/manuals/Printer.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();
    // The answer is queued before F5, because the question is asked while the key press is being
    // handled.
    s.desktop.messages.answers = {Answer::No};
    QTest::keyClick(form->previewButton(), Qt::Key_F5);
    EXPECT_TRUE(isMessage(lastMessage(), {.title = QStringLiteral("ขนาดกระดาษ"), .buttons = Buttons::YesNo}));
    EXPECT_TRUE(lastMessage().text.contains("พิมพ์แนวนอน"));
    ASSERT_EQ(s.desktop.shell.opened.size(), 1u);
    EXPECT_TRUE(s.desktop.shell.opened[0].toString().endsWith("Printer.pdf"));
}

TEST_F(PagePrintForm, PrintedCardReadsBack) {
    const QString file = pdf("card");
    ASSERT_TRUE(form->print(PrintTarget::Pdf, file));
    const QString text = flatText(file);
    // The expected texts have no spaces because flatText drops them: the kind's name and the page
    // label are both spaced on the card itself.
    for (const char* expected : {"กระดาษA480แกรม", "ยอดยกมา", "รับจากร้านสมใจ", "115.50", "2/15/1(1/2565)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    report::testing::keepForViewing(file, QStringLiteral("acct_repd103"));
}

} // namespace
} // namespace mrv::test
