// The one document form driven as the user drives it, offscreen, on the purchase request memo: the
// boxes show what the model holds, typed values and the save page store them, Esc stores nothing, a
// cancelled picker writes nothing, a refused lock is told and writes nothing, the print keys print,
// and every declaration opens by its name.
#include "docfixture.h"

#include "cases/forms/receiptpanel.h"
#include "core/formregistry.h"
#include "core/thaitext.h"
#include "data/master1.h"
#include "data/namebu.h"
#include "documents/advances/advances.h"
#include "documents/approvals/approvals.h"
#include "documents/forms/documentform.h"
#include "documents/forms/register.h"
#include "documents/letters/letters.h"
#include "documents/orders/orders.h"
#include "documents/registry.h"
#include "settings/pickers.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>

#include "support/formdriving.h"
#include "support/messages.h"
#include "support/modal.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class DocumentFormTest : public DocumentTest {
protected:
    void TearDown() override {
        settings::clearPickerScript();
        form.reset();
        DocumentTest::TearDown();
    }

    // The hub has opened the case master1 stands on; the form shown and active.
    DocumentForm& show(const DocumentDef& def) {
        registerFamilyWidgets(formRegistry()); // as the program does at start
        openHub();
        form = std::make_unique<DocumentForm>(def, cases::caseContext(), formHost, prints);
        EXPECT_TRUE(form->opened());
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::processEvents();
        return *form;
    }
    // A key as the user presses it, wherever the focus is.
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : form.get(), key, mods);
        QApplication::processEvents();
    }
    template <class W> W* box(const char* id) {
        auto* w = qobject_cast<W*>(form->box(QString::fromLatin1(id)));
        EXPECT_TRUE(w) << id;
        return w;
    }
    QLineEdit* line(const char* id) { return box<QLineEdit>(id); }
    bool shown(QWidget* w) { return w && w->isVisibleTo(form.get()); }

    // The form as drawn, for looking at; what its pages ask for fits a 1024x768 screen with the
    // window's frame.
    void picture(const QString& name) {
        // The whole form at its own size, also where this test screen put it into a scroll area.
        QWidget* contents = form.get();
        if (auto* area = form->findChild<QScrollArea*>(QStringLiteral("formScrollArea"))) {
            contents = area->widget();
            contents->resize(contents->sizeHint());
        }
        keepPicture(contents, QStringLiteral("docform/%1.png").arg(name));
    }
    void expectFits() {
        QWidget* contents = form.get();
        if (auto* area = form->findChild<QScrollArea*>(QStringLiteral("formScrollArea")))
            contents = area->widget();
        const QSize need = contents->minimumSizeHint().expandedTo(contents->sizeHint());
        EXPECT_LE(need.width() + 16, 1024) << need.width();
        EXPECT_LE(need.height() + 48, 768) << need.height();
    }

    // Each declaration opened on a new purchase case of `lines` lines (`before` runs on the case
    // first), the form handed to `each` and closed again.
    template <class Each>
    void onEveryDeclaration(int lines, Each each, const std::function<void()>& before = {}) {
        for (const DocumentDef* d : declarations()) {
            SCOPED_TRACE(d->name.toStdString());
            newCaseWithLines(Kind::Purchase, lines);
            if (before) before();
            each(*d, show(*d));
            form.reset();
        }
    }

    std::vector<db::Value> row() { return table(data::master1())->readRow(master1().recno()); }
    // The first personnel row as the committee picker offers it.
    qint64 staffRow(const QString& name) {
        db::Cursor& n = s->work()[QStringLiteral("namebu")];
        for (bool ok = n.top(); ok; ok = n.next())
            if (n.text(QStringLiteral("name")).trimmed() == name) return n.recno();
        ADD_FAILURE() << "no staff row " << name.toStdString();
        return 0;
    }

    FormHost formHost;
    std::unique_ptr<DocumentForm> form;
};

TEST_F(DocumentFormTest, TheBoxesShowWhatTheModelHoldsAndTheArrangementShowsItsRows) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("nonote"), QStringLiteral("ศธ 04001/123")},
                     {QStringLiteral("d_note"), QDate(2024, 1, 10)},
                     {QStringLiteral("sum1"), Decimal("50000.00")},
                     {QStringLiteral("typekamkan"), 4}});
    writeSlices({{"inspector1_name", QStringLiteral("นายสมชาย ใจดี")},
                 {"inspector3_name", QStringLiteral("นางสาวสมศรี มีสุข")}});
    DocumentForm& f = show(requests::f2nob1());

    EXPECT_EQ(f.windowTitle(), f.model().caption());
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("[ ปีงบประมาณ 67 ] รายงานขอซื้อไม่เกิน 1 แสนบาท")));
    EXPECT_EQ(line("nonote")->text(), QStringLiteral("ศธ 04001/123"));
    EXPECT_EQ(box<DateBox>("d_note")->date(), QDate(2024, 1, 10));
    EXPECT_EQ(box<MoneyBox>("sum1")->value(), Decimal("50000.00"));
    EXPECT_EQ(line("order1")->text(), QStringLiteral("2")); // the receipt's count while none is stored
    EXPECT_EQ(line("director_name")->text(), kDirector);    // the school's director by default
    EXPECT_EQ(line("case_id")->text(), QString::number(master1().number(QStringLiteral("idno")).toInt64()));
    EXPECT_TRUE(line("case_id")->isReadOnly());
    // The buy-or-rent choice words its label; it is printed, never stored.
    auto labelOfChoice = [&f] {
        return f.box(QStringLiteral("buy_rent"))->parentWidget()->findChild<QLabel*>()->text();
    };
    EXPECT_EQ(labelOfChoice(), QStringLiteral("มีความประสงค์จะขอซื้อพัสดุ"));
    f.option(QStringLiteral("buy_rent"), 2)->click();
    EXPECT_EQ(labelOfChoice(), QStringLiteral("มีความประสงค์จะขอเช่าพัสดุ"));
    EXPECT_EQ(f.model().optionOf(QStringLiteral("buy_rent")), 2);

    // Page 2: three inspectors; the committee is no choice here.
    press(Qt::Key_F3);
    EXPECT_EQ(f.pages()->currentPage(), 1);
    EXPECT_TRUE(f.option(QStringLiteral("arrangement"), 4)->isChecked());
    EXPECT_FALSE(f.option(QStringLiteral("arrangement"), 2)->isEnabled());
    EXPECT_EQ(line("insp1_name")->text(), QStringLiteral("นายสมชาย ใจดี"));
    EXPECT_EQ(line("insp3_name")->text(), QStringLiteral("นางสาวสมศรี มีสุข"));
    EXPECT_TRUE(shown(line("insp3_name")));
    EXPECT_TRUE(shown(f.button(QStringLiteral("insp3_pick"))));
    EXPECT_TRUE(shown(f.flag(22)));
    auto number = [&f](const char* n) {
        for (QLabel* l : f.findChildren<QLabel*>())
            if (l->text() == QString::fromLatin1(n)) return l;
        return static_cast<QLabel*>(nullptr);
    };
    EXPECT_TRUE(shown(number("(1)")));
    picture(QStringLiteral("f2nob1_page2"));

    // One inspector: rows 2 and 3 go with their pickers and flags, and keep their values.
    f.option(QStringLiteral("arrangement"), 1)->click();
    EXPECT_EQ(f.model().optionOf(QStringLiteral("arrangement")), 1);
    EXPECT_FALSE(shown(line("insp2_name")));
    EXPECT_FALSE(shown(line("insp3_name")));
    EXPECT_FALSE(shown(f.button(QStringLiteral("insp2_pick"))));
    EXPECT_FALSE(shown(f.flag(20)));
    EXPECT_TRUE(shown(line("insp1_name")));
    EXPECT_FALSE(shown(number("(1)"))); // a single inspector has no number
    EXPECT_EQ(f.model().textOf(QStringLiteral("insp3_name")).trimmed(), QStringLiteral("นางสาวสมศรี มีสุข"));
    // F9 of page 2 belongs to the hidden third inspector: it does nothing now.
    settings::scriptPicker(settings::PickerAnswer::cancel());
    press(Qt::Key_F9);
    EXPECT_EQ(settings::scriptedPickers(), 1u);
    settings::clearPickerScript();

    press(Qt::Key_F2);
    picture(QStringLiteral("f2nob1_page1"));
    expectFits();
    press(Qt::Key_F4);
    picture(QStringLiteral("f2nob1_page3"));
    expectFits();
}

// A box open only under a rule follows the choice on screen; a box that starts a row stands at the
// row's left edge with what follows it beside it; an amount box left runs its leave rules on the
// amount typed.
TEST_F(DocumentFormTest, PenaltyBoxesFollowTheirOptionTableLinesStartTheirRowsAndALeftAmountRunsItsRules) {
    start();
    newCaseWithLines(Kind::Hire, 1);
    DocumentForm& f = show(orders::f2jan1());
    press(Qt::Key_F4);
    auto open = [&] {
        return std::tuple{box<QWidget>("prubsb")->isEnabled(), box<QWidget>("c_prub")->isEnabled(),
                          box<QWidget>("prubsb2")->isEnabled()};
    };
    EXPECT_EQ(open(), std::tuple(true, false, false));
    f.option(QStringLiteral("n_prub"), 2)->click();
    EXPECT_EQ(open(), std::tuple(false, true, true));
    EXPECT_EQ(QApplication::focusWidget(), f.box(QStringLiteral("c_prub"))); // its line's first box
    f.option(QStringLiteral("n_prub"), 1)->click();
    EXPECT_EQ(open(), std::tuple(true, false, false));
    EXPECT_EQ(QApplication::focusWidget(), f.box(QStringLiteral("prubsb")));
    form.reset();

    newCaseWithLines(Kind::Purchase, 1);
    show(approvals::f2anu3());
    auto at = [&](const char* id) { return form->box(QString::fromLatin1(id))->mapTo(form.get(), QPoint()); };
    const QPoint first = at("anu3_items1");
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const QByteArray item = "anu3_items" + QByteArray::number(k),
                         bidder = "anu3_bidders" + QByteArray::number(k);
        EXPECT_EQ(at(item.constData()).x(), first.x());
        EXPECT_EQ(at(bidder.constData()).y(), at(item.constData()).y());
        EXPECT_GT(at(bidder.constData()).x(), at(item.constData()).x());
        if (k > 1) {
            const QByteArray above = "anu3_items" + QByteArray::number(k - 1);
            EXPECT_GT(at(item.constData()).y(), at(above.constData()).y());
        }
    }
    expectFits();
    // A typed total, left with Tab, is worded at once.
    MoneyBox* total = box<MoneyBox>("anu3_total");
    total->setFocus();
    total->selectAll();
    QTest::keyClicks(total, QStringLiteral("12345.50"));
    press(Qt::Key_Tab);
    EXPECT_EQ(form->model().numberOf(QStringLiteral("anu3_total")), Decimal("12345.50"));
    EXPECT_EQ(line("words")->text(), u'(' + tmon(Decimal("12345.50")).trimmed() + u')');
}

// The cash left with the focus going on to the total: the total shows the new sum at once, and
// leaving it untouched keeps the cash (a stale total stored back over the sum cleared the cash).
TEST_F(DocumentFormTest, TheBoxTheFocusReachesShowsWhatTheBoxLeftWorkedOut) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    show(advances::f3_7());
    MoneyBox* evidence = box<MoneyBox>("evidence");
    MoneyBox* leftover = box<MoneyBox>("leftover");
    MoneyBox* total = box<MoneyBox>("total");
    const auto typeInto = [&](MoneyBox* m, const QString& amount, QWidget* next) {
        m->setFocus(Qt::TabFocusReason);
        m->selectAll();
        QTest::keyClicks(m, amount);
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    };
    typeInto(evidence, QStringLiteral("1000"), leftover);
    typeInto(leftover, QStringLiteral("200"), total);
    EXPECT_EQ(total->text(), QStringLiteral("1,200.00"));
    evidence->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(form->model().numberOf(QStringLiteral("leftover")), Decimal(200));
    EXPECT_EQ(form->model().numberOf(QStringLiteral("total")), Decimal(1200));
    // Typing into the box the focus reached still wins over what the model worked out.
    typeInto(total, QStringLiteral("1500"), evidence);
    EXPECT_EQ(form->model().numberOf(QStringLiteral("evidence")), Decimal(1500));
    EXPECT_EQ(form->model().numberOf(QStringLiteral("leftover")), Decimal());
}

TEST_F(DocumentFormTest, TypedValuesReachTheModelAndTheSavePageStoresThem) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("daysb1"), QDate(2024, 1, 15)}});
    DocumentForm& f = show(requests::f2nob1());

    enter(line("buyfor"), QStringLiteral("ใช้ในงานธุรการของโรงเรียน"));
    press(Qt::Key_Tab);
    // Leaving the purpose copies it into the reason, as the model's leave rule says.
    EXPECT_EQ(line("cause")->text(), QStringLiteral("ใช้ในงานธุรการของโรงเรียน"));
    enter(box<DateBox>("d_note"), QStringLiteral("10/01/2567"));
    press(Qt::Key_F3);
    EXPECT_EQ(f.model().dateOf(QStringLiteral("d_note")), QDate(2024, 1, 10));
    enter(line("w_day"), QStringLiteral("20"));
    enter(line("officer_name"), QStringLiteral("นางสาวอรุณี ตรวจละเอียด"));
    EXPECT_EQ(f.model().textOf(QStringLiteral("officer_name")).trimmed(),
              QStringLiteral("นางสาวอรุณี ตรวจละเอียด"));

    press(Qt::Key_F4);
    EXPECT_EQ(f.pages()->currentPage(), 2);
    EXPECT_EQ(storedText("buyfor").trimmed(), QStringLiteral("ใช้ในงานธุรการของโรงเรียน"));
    EXPECT_EQ(storedText("cause").trimmed(), QStringLiteral("ใช้ในงานธุรการของโรงเรียน"));
    EXPECT_EQ(field("d_note"), db::Value(QDate(2024, 1, 10)));
    EXPECT_EQ(field("w_day"), db::Value(Decimal(20)));
    EXPECT_EQ(field("d_anu1"), db::Value(QDate(2024, 1, 30)));
    EXPECT_EQ(storedSlice("buy_due_date"), QStringLiteral("04/02/24"));
    EXPECT_EQ(storedSlice("nob_officer_name").trimmed(), QStringLiteral("นางสาวอรุณี ตรวจละเอียด"));
    EXPECT_EQ(storedSlice("nob_head_name").trimmed(), kHeadOfficer); // a default shown is stored
    EXPECT_EQ(f.titleLine()->text(),
              QStringLiteral("[ ปีงบประมาณ 67 ] รายงานขอซื้อไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง)"));

    // A date that does not exist is refused with its message; the date of before stays.
    press(Qt::Key_F2);
    enter(box<DateBox>("d_note"), QStringLiteral("31/02/2567"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่")}));
    EXPECT_EQ(f.model().dateOf(QStringLiteral("d_note")), QDate(2024, 1, 10));
}

TEST_F(DocumentFormTest, TheReceiptsLinkListAndTheValueDialogFillTheirBoxesFromTheCaseRowAsStored) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("daybj"), QDate(2024, 2, 1)},
                     {QStringLiteral("totalsum"), Decimal("1412.40")},
                     {QStringLiteral("ktotalsum"), Decimal("1500.00")}});
    DocumentForm& f = show(requests::f2nob1());

    // The list offers the receipt with its total; a pick copies it into its box.
    QComboBox* list = f.link(QStringLiteral("link_sum2"));
    ASSERT_TRUE(list);
    list->showPopup();
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->itemText(0).contains(QStringLiteral("1,412.40"))) << list->itemText(0).toStdString();
    list->hidePopup();
    emit list->activated(0);
    EXPECT_EQ(box<MoneyBox>("sum2")->value(), Decimal("1412.40"));
    emit f.link(QStringLiteral("link_all"))->activated(0);
    EXPECT_EQ(box<DateBox>("d_note")->date(), QDate(2024, 2, 1));

    // The value dialog opens by its name; saved or cancelled, clauses 3 and 4 take the receipt's
    // totals again, over what was typed.
    enter(box<MoneyBox>("sum2"), QStringLiteral("999"));
    press(Qt::Key_Tab);
    ASSERT_EQ(f.model().numberOf(QStringLiteral("sum2")), Decimal(999));
    int dialogs = 0;
    formRegistry().set(QStringLiteral("f2money"), [&dialogs] { ++dialogs; });
    f.button(QStringLiteral("value_dialog"))->click();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(box<MoneyBox>("sum2")->value(), Decimal("1412.40"));
    EXPECT_EQ(box<MoneyBox>("ksum2")->value(), Decimal("1500.00"));
    formRegistry().remove(QStringLiteral("f2money"));
}

TEST_F(DocumentFormTest, EscWithNothingTypedClosesAndStoresNothing) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    const size_t asked = s.desktop.messages.shown.size();
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "after a save" : "as opened");
        DocumentForm& f = show(requests::f2nob1());
        if (saved) {
            enter(line("cause"), QStringLiteral("บันทึกแล้ว"));
            press(Qt::Key_F4); // the save page stores it
            press(Qt::Key_F2);
        }
        const std::vector<db::Value> before = row();
        press(Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), int(QDialog::Rejected));
        EXPECT_TRUE(f.model().closed());
        EXPECT_EQ(row(), before);
        EXPECT_EQ(s.desktop.messages.shown.size(), asked);
        form.reset();
    }
}

TEST_F(DocumentFormTest, EscOrTheCloseBoxAfterTypingAsksAndTheAnswerDecides) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    const Expected question{.text = QStringLiteral("บันทึกการแก้ไขหรือไม่"),
                            .icon = Icon::Question,
                            .buttons = Buttons::YesNoCancel,
                            .defaultButton = 1};
    DocumentForm& f = show(requests::f2nob1());
    const std::vector<db::Value> before = row();
    enter(line("cause"), QStringLiteral("แก้ไขแล้วไม่บันทึก"));
    press(Qt::Key_F3);
    enter(line("w_day"), QStringLiteral("30"));

    // Cancel: the form stays with what was typed.
    s.desktop.messages.answers = {Answer::Cancel};
    press(Qt::Key_Escape);
    ASSERT_FALSE(s.desktop.messages.shown.empty());
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), question));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(line("w_day")->text().trimmed(), QStringLiteral("30"));
    EXPECT_EQ(row(), before);
    // No: closed, nothing stored.
    s.desktop.messages.answers = {Answer::No};
    f.close(); // the window's close box
    QApplication::processEvents();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(row(), before);
    form.reset();

    // Yes: stored as the save page stores it, the days' cascade with it, then closed.
    writeCaseFields({{QStringLiteral("d_note"), QDate(2024, 3, 1)}});
    DocumentForm& again = show(requests::f2nob1());
    enter(line("cause"), QStringLiteral("บันทึกตอนปิด"));
    press(Qt::Key_F3);
    enter(line("w_day"), QStringLiteral("30"));
    s.desktop.messages.answers = {Answer::Yes};
    again.close();
    QApplication::processEvents();
    EXPECT_FALSE(again.isVisible());
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), question));
    EXPECT_EQ(storedText("cause").trimmed(), QStringLiteral("บันทึกตอนปิด"));
    EXPECT_EQ(field("w_day"), db::Value(Decimal(30)));
    EXPECT_EQ(field("d_anu1"), db::Value(QDate(2024, 3, 31)));
}

TEST_F(DocumentFormTest, ACancelledPickerWritesNothingAndAChoiceFillsTheBlock) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    DocumentForm& f = show(requests::f2nob1());
    press(Qt::Key_F3);
    enter(line("insp1_name"), QStringLiteral("ครูเดิม ไม่เปลี่ยน"));
    enter(line("insp1_pos"), QStringLiteral("ครู"));
    const db::Value requisitioner = f.model().value(QStringLiteral("idn_berg"));

    settings::scriptPicker(settings::PickerAnswer::cancel());
    press(Qt::Key_F7);
    EXPECT_EQ(settings::scriptedPickers(), 0u);
    EXPECT_EQ(line("insp1_name")->text(), QStringLiteral("ครูเดิม ไม่เปลี่ยน"));
    EXPECT_EQ(line("insp1_pos")->text(), QStringLiteral("ครู"));
    EXPECT_EQ(f.model().value(QStringLiteral("idn_berg")), requisitioner);

    // A choice: the person's rank, name and official position; the requisitioner follows.
    const qint64 at = staffRow(QStringLiteral("นางกาญจนา ใจงาม"));
    table(data::namebu())->write(at, {{QStringLiteral("wpoint"), QStringLiteral("ครูชำนาญการพิเศษ")}});
    s->work()[QStringLiteral("namebu")].refresh();
    settings::scriptPicker(settings::PickerAnswer::choose(at, QStringLiteral("wpoint")));
    press(Qt::Key_F7);
    EXPECT_EQ(line("insp1_name")->text(), QStringLiteral("นางกาญจนา ใจงาม"));
    EXPECT_EQ(line("insp1_rank")->text(), QStringLiteral("นาง"));
    EXPECT_EQ(line("insp1_pos")->text(), QStringLiteral("ครูชำนาญการพิเศษ"));
    press(Qt::Key_F4);
    EXPECT_EQ(storedSlice("inspector1_name").trimmed(), QStringLiteral("นางกาญจนา ใจงาม"));
    EXPECT_EQ(field("idn_berg"), db::Value(Decimal(15)));
    EXPECT_EQ(storedText("nameberg").trimmed(), QStringLiteral("นางกาญจนา ใจงาม"));
}

TEST_F(DocumentFormTest, ARefusedLockIsToldWritesNothingAndTheFormStays) {
    OtherMachine other(in, 2);
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentForm& f = show(requests::f2nob1());
    enter(line("cause"), QStringLiteral("ทดแทนของเดิม"));
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, master1().recno()));
    s->database()->setWaitForLocks(false);
    const std::vector<db::Value> before = row();

    press(Qt::Key_F4);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = cases::notices::kLockRefused.text}));
    EXPECT_EQ(row(), before);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(line("cause")->text(), QStringLiteral("ทดแทนของเดิม")); // the edit is kept

    other.unlock(QStringLiteral("master1"), kYear, master1().recno());
    press(Qt::Key_F4); // the mark is still set: this showing saves
    EXPECT_EQ(storedText("cause").trimmed(), QStringLiteral("ทดแทนของเดิม"));
}

TEST_F(DocumentFormTest, ACaseChangedOnAnotherMachineClosesTheFormAtItsNextCheckAndNothingIsStored) {
    OtherMachine other(in, 2);
    start();
    const qint64 id = newCaseWithLines(Kind::Purchase, 2);
    DocumentForm& f = show(requests::f2nob1());
    enter(line("cause"), QStringLiteral("ไม่ถูกบันทึก"));
    other.write(QStringLiteral("master1"), kYear, id, {{QStringLiteral("orderline"), 3}});
    const std::vector<db::Value> before = row();
    bool viewerOpened = false;
    formRegistry().set(QStringLiteral("f2a"), [&viewerOpened] { viewerOpened = true; });

    press(Qt::Key_F5); // the case viewer checks the case first
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.text = cases::notices::kCaseChanged.text}));
    EXPECT_FALSE(viewerOpened);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(row(), before);
    formRegistry().remove(QStringLiteral("f2a"));
}

TEST_F(DocumentFormTest, ThePrintKeysChooseTheModeAndPrintTheMemoToPdf) {
    start();
    installLayouts();
    prints.pdfFolder = tmp.path();
    newCaseWithLines(Kind::Purchase, 2);
    DocumentForm& f = show(requests::f2nob1());
    const QString cause = QStringLiteral("ใช้ในการจัดการเรียนการสอนกลุ่มสาระการเรียนรู้ภาษาไทย");
    enter(line("cause"), cause);
    press(Qt::Key_F4);

    // Ctrl+H, Ctrl+K, Ctrl+L choose the print mode on this page only.
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(f.option(QStringLiteral("mode"), 3)->isChecked());
    press(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("mode")), 1);
    press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("mode")), 2);
    f.flag(26)->click(); // one of the extra signer's two flags cleared
    EXPECT_FALSE(f.model().flag(26));

    press(Qt::Key_F9);
    ASSERT_EQ(prints.prints.size(), 1u);
    const CapturedPrints::Print& p = prints.last();
    EXPECT_EQ(p.job.layout, QStringLiteral("re2nob1"));
    EXPECT_EQ(p.job.target, PrintTarget::Printer);
    EXPECT_EQ(p.dta[5], db::Value(Decimal(2)));
    EXPECT_EQ(p.dta[40], db::Value(Decimal(1)));
    EXPECT_TRUE(f.isVisible()); // shown again after the print
    ASSERT_TRUE(QFile::exists(p.pdf));
    const QString text = squeezed(report::testing::pdfText(p.pdf));
    for (const QString& t : {cause, kDirector, kHeadOfficer, QStringLiteral("บันทึกข้อความ")})
        EXPECT_TRUE(text.contains(squeezed(t))) << t.toStdString();
    report::testing::pdfToPng(p.pdf, 1, viewingPath(QStringLiteral("docform/re2nob1_printed")));

    // F6: Yes opens the item-list attachment, form 1, by its name while the memo is hidden.
    bool memoHidden = false;
    formRegistry().set(QStringLiteral("f2bj1"), [&] { memoHidden = !f.isVisible(); });
    s.desktop.messages.answers.push_back(Answer::Yes);
    press(Qt::Key_F6);
    EXPECT_TRUE(memoHidden);
    EXPECT_TRUE(f.isVisible());
    formRegistry().remove(QStringLiteral("f2bj1"));

    // F8 on page 1 is no print key.
    press(Qt::Key_F2);
    press(Qt::Key_F8);
    EXPECT_EQ(prints.prints.size(), 1u);
}

// The same Ctrl key chooses a wording on each of the supporting documents' pages: bound once, it acts
// on the shown page and leaves the other pages' choices alone.
TEST_F(DocumentFormTest, ACtrlKeyOfferedOnSeveralPagesChoosesOnTheShownPageOnly) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    DocumentForm& f = show(letters::f4other1());
    press(Qt::Key_F4); // the payment receipt
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("wording3")), 2);
    EXPECT_TRUE(f.option(QStringLiteral("wording3"), 2)->isChecked());
    for (const char* other : {"wording1", "wording4"})
        EXPECT_EQ(f.model().optionOf(QString::fromLatin1(other)), 1) << other;
    press(Qt::Key_F5); // the advance note
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("wording4")), 2);
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("wording4")), 1);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("wording3")), 2);
    EXPECT_EQ(f.model().optionOf(QStringLiteral("wording1")), 1);
}

// An amount typed and left reaches the model and runs the box's leave rules: the cover letter's
// balances follow what was typed as the user tabs on.
TEST_F(DocumentFormTest, AnAmountLeftRunsItsLeaveRulesAndTheWorkedOutBoxesShowThem) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    show(letters::f2song1());
    press(Qt::Key_F3);
    enterAndLeave(box<MoneyBox>("allotted"), QStringLiteral("1500.50"), box<MoneyBox>("disbursed"));
    enterAndLeave(box<MoneyBox>("disbursed"), QStringLiteral("200.25"), box<MoneyBox>("asked"));
    EXPECT_EQ(box<MoneyBox>("remaining")->value(), Decimal("1300.25"));
    enterAndLeave(box<MoneyBox>("asked"), QStringLiteral("1400"), box<MoneyBox>("allotted"));
    EXPECT_EQ(box<MoneyBox>("next")->value(), Decimal("-99.75"));
    EXPECT_EQ(form->model().numberOf(QStringLiteral("next")), Decimal("-99.75"));
}

TEST_F(DocumentFormTest, EveryPageOfEveryDeclarationFitsTheScreen) {
    start();
    for (const DocumentDef* d : declarations()) {
        SCOPED_TRACE(d->name.toStdString());
        newCaseWithLines(d->name == QLatin1String("f2noj1") || d->name == QLatin1String("f2noj2")
                             ? Kind::Hire
                             : Kind::Purchase,
                         3);
        DocumentForm& f = show(*d);
        for (int page = 0; page < f.pages()->count(); ++page) {
            f.pages()->showPage(page);
            QApplication::processEvents();
            picture(d->name + QStringLiteral("_page%1").arg(page + 1));
        }
        expectFits();
        form.reset();
    }
}

// A case none of whose dates is written yet: no box, label or link row of any form shows a date
// made up for it (the empty date read as 1 January 2543), and the approval memos keep it blank.
TEST_F(DocumentFormTest, ADateNotYetWrittenShowsBlankOnEveryForm) {
    start();
    const QString madeUp = QStringLiteral("มกราคม 2543");
    db::Assignments noDates;
    for (const db::FieldDef& f : data::master1().fields())
        if (f.type == db::FieldType::Date) noDates.emplace_back(f.name, QDate());
    int blankBoxes = 0;
    onEveryDeclaration(
        1,
        [&](const DocumentDef& d, DocumentForm& f) {
            for (int page = 0; page < f.pages()->count(); ++page) {
                f.pages()->showPage(page);
                QApplication::processEvents();
                for (QLineEdit* e : f.findChildren<QLineEdit*>())
                    EXPECT_FALSE(e->text().contains(madeUp)) << e->text().toStdString();
                for (QLabel* l : f.findChildren<QLabel*>())
                    EXPECT_FALSE(l->text().contains(madeUp)) << l->text().toStdString();
            }
            for (const DateBox* b : f.findChildren<DateBox*>())
                blankBoxes += !b->date().isValid() && b->text().isEmpty();
            for (const LinkList& l : d.links)
                for (const db::Assignments& row : f.model().openLink(l.id))
                    for (const auto& [column, v] : row)
                        EXPECT_FALSE(v.isText() && v.toText().contains(madeUp)) << l.id.toStdString();
        },
        [&] { writeCaseFields(noDates); });
    EXPECT_GT(blankBoxes, 0);

    // The director's date of model 2 follows the head's, blank too; shown blank and stored blank.
    newCaseWithLines(Kind::Purchase, 1);
    writeCaseFields(noDates);
    show(approvals::f2anu2());
    press(Qt::Key_F3);
    EXPECT_EQ(box<DateBox>("director_date")->text(), QString());
    EXPECT_EQ(box<DateBox>("d_anu3")->text(), QString());
    press(Qt::Key_F4);
    EXPECT_EQ(storedSlice("anu_director_date"), QString(8, u' '));
    EXPECT_FALSE(field("d_anu3").toDate().isValid());
}

// A grey box takes no focus, so nothing scrolls it: what it shows at the opening is seen whole (the
// orders' clause 6 the longest of them).
TEST_F(DocumentFormTest, AGreyBoxShowsItsWholeText) {
    start();
    int seen = 0;
    onEveryDeclaration(3, [&](const DocumentDef& d, DocumentForm& f) {
        for (const Box& b : d.boxes) {
            auto* e = qobject_cast<QLineEdit*>(f.box(b.id));
            if (!e || !e->isReadOnly() || e->focusPolicy() != Qt::NoFocus || e->text().isEmpty()) continue;
            f.pages()->showPage(b.page);
            QApplication::processEvents();
            // The text's room: the box less its frame and the line edit's own margins.
            const int room = e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
            EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), room)
                << b.id.toStdString() << ": " << e->text().toStdString();
            seen += b.id == QLatin1String("clause6");
        }
    });
    EXPECT_EQ(seen, 4); // the four orders
}

// Every tax-id box shows the whole number: the vendor's as the receipt keeps it, the school's.
TEST_F(DocumentFormTest, ATaxIdBoxShowsAllItsDigits) {
    start();
    QStringList seen;
    onEveryDeclaration(1, [&](const DocumentDef& d, DocumentForm& f) {
        for (const Box& b : d.boxes) {
            auto* e = qobject_cast<QLineEdit*>(f.box(b.id));
            if (!e || b.label != QStringLiteral("เลขประจำตัวผู้เสียภาษี")) continue;
            f.pages()->showPage(b.page);
            QApplication::processEvents();
            e->setText(QStringLiteral("3400100234567"));
            EXPECT_TRUE(showsWholeText(e)) << b.id.toStdString() << " " << e->width();
            seen << d.name + QLatin1Char('.') + b.id;
            keepPicture(e->parentWidget(), QStringLiteral("taxid/%1_%2.png").arg(d.name, b.id));
        }
    });
    // The quotation, the withholding certificate, the four orders (vendor and school) and the
    // small purchase's attachment (vendor and school).
    EXPECT_GE(seen.size(), 12) << seen.join(u' ').toStdString();
}

// Options that share one caption ("พิมพ์") can only be told apart by where they stand: each at the
// head of the line it prints (the orders' clause 5, the payment approval's two passages).
TEST_F(DocumentFormTest, ChoicesOfOneCaptionEachStandAtTheHeadOfTheLineTheyPrint) {
    start();
    int seen = 0;
    onEveryDeclaration(1, [&](const DocumentDef& d, DocumentForm& f) {
        for (const Box& b : d.boxes) {
            if (b.kind != &kinds::option() ||
                QSet<QString>(b.options.begin(), b.options.end()).size() == qsizetype(b.options.size()))
                continue;
            SCOPED_TRACE(b.id.toStdString());
            ASSERT_EQ(b.optionRows.size(), b.options.size());
            f.pages()->showPage(b.page);
            std::set<QWidget*> cells;
            for (int n = 1; n <= int(b.options.size()); ++n) {
                QRadioButton* r = f.option(b.id, n);
                ASSERT_TRUE(r);
                QWidget* cell = r->parentWidget();
                EXPECT_TRUE(cells.insert(cell).second) << "option " << n << " shares its place";
                EXPECT_EQ(cell->layout()->itemAt(0)->widget(), r);
                // The line it heads: the box, or the wording, in the same cell.
                const QString& line = b.optionRows[size_t(n - 1)];
                bool beside = f.box(line) && f.box(line)->parentWidget() == cell;
                for (const Text& t : d.texts)
                    if (t.id == line)
                        for (const QLabel* l : cell->findChildren<QLabel*>())
                            beside = beside || l->text() == f.model().text(t);
                EXPECT_TRUE(beside) << "option " << n;
                r->click();
                EXPECT_EQ(f.model().optionOf(b.id), n);
            }
            ++seen;
        }
    });
    EXPECT_EQ(seen, 5); // clause 5 of the four orders, the payment approval's passages
}

TEST_F(DocumentFormTest, ATickBoxSaysItsLabelOnceBesideItsSquare) {
    start();
    int seen = 0;
    for (const DocumentDef* d : declarations()) {
        SCOPED_TRACE(d->name.toStdString());
        newCaseWithLines(Kind::Purchase, 3);
        DocumentForm& f = show(*d);
        for (const Box& b : d->boxes) {
            if (b.kind != &kinds::check() || b.label.isEmpty()) continue;
            // The square with its wording, and no label saying it again in the same cell.
            int boxes = 0, labels = 0;
            for (QCheckBox* c : f.findChildren<QCheckBox*>()) {
                if (c->text() != b.label) continue;
                ++boxes;
                for (QLabel* l : c->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                    labels += l->text() == b.label;
            }
            EXPECT_GE(boxes, 1) << b.id.toStdString();
            EXPECT_EQ(labels, 0) << b.id.toStdString();
            ++seen;
        }
        form.reset();
    }
    EXPECT_GT(seen, 0);
}

TEST_F(DocumentFormTest, EveryDeclarationOpensByItsNameAndEscClosesIt) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    openHub();
    FormRegistry r;
    registerForms(r);
    registerFamilyWidgets(r);
    for (const DocumentDef* d : declarations()) {
        SCOPED_TRACE(d->name.toStdString());
        ASSERT_TRUE(r.has(d->name));
        EXPECT_EQ(r.find(d->name)->title, d->title);
        QString caption;
        whenModal<DocumentForm>([&caption](DocumentForm* shownForm) {
            caption = shownForm->windowTitle();
            QTest::keyClick(shownForm, Qt::Key_Escape);
        });
        r.open(d->name);
        // The purchase summary names the id without "รหัสใบเสร็จ".
        const QString wording = d->name == QLatin1String("f3_9") ? QString() : QStringLiteral("รหัสใบเสร็จ ");
        EXPECT_EQ(caption, QStringLiteral("[ ปีงบประมาณ 67 ] ") + d->title + u' ' + wording +
                               QString::number(master1().number(QStringLiteral("idno")).toInt64()));
    }
}

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

TEST_F(DocumentFormTest, TheAttachmentsLineListFollowsThePointerAndChecksTheCaseWhenItTakesTheFocus) {
    OtherMachine other(in, 2);
    start();
    const qint64 id = newCaseWithLines(Kind::Purchase, 3); // paper, printer, paper
    DocumentForm& f = show(requests::f2bj1());
    auto* panel = f.findChild<cases::ReceiptPanel*>(QStringLiteral("case_lines"));
    ASSERT_NE(panel, nullptr);
    MasterGrid* g = panel->grid();
    ASSERT_EQ(g->rowCount(), 3);
    auto clickLine = [g](int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, 2).center());
        QApplication::processEvents();
    };
    EXPECT_EQ(panel->codeBox(1)->text(), QStringLiteral("00001"));

    clickLine(1);
    EXPECT_EQ(panel->codeBox(0)->text(), QStringLiteral("3"));
    EXPECT_EQ(panel->codeBox(1)->text(), QStringLiteral("00005"));
    EXPECT_EQ(panel->codeBox(2)->text(), QStringLiteral("0000002"));
    EXPECT_EQ(panel->codeBox(3)->text(), QStringLiteral("ทะเบียนครุภัณฑ์"));
    EXPECT_EQ(master2().text(QStringLiteral("codeown")), QString::fromLatin1(kPrinterCode));
    clickLine(2);
    EXPECT_EQ(panel->codeBox(1)->text(), QStringLiteral("00001"));
    EXPECT_TRUE(s.desktop.messages.shown.empty());

    // Another machine posts the case; the list taking the focus again finds it changed.
    line("memo_no")->setFocus();
    other.write(QStringLiteral("master1"), kYear, id, {{QStringLiteral("trantabian"), true}});
    clickLine(0);
    ASSERT_EQ(s.desktop.messages.shown.size(), 1u);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = cases::notices::kCaseChanged.text, .icon = Icon::Stop}));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(DocumentFormTest, OnlyTheRefusedPrintChoiceOfTheSmallRequestCarriesItsTooltip) {
    start();
    const QString refused = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    for (const int lines : {5, 15}) {
        SCOPED_TRACE(lines);
        newCaseWithLines(Kind::Purchase, lines);
        show(requests::f2nob3());
        const bool attachment = lines > requests::kInlineLines;
        for (int n = 1; n <= 3; ++n) {
            QRadioButton* r = form->option(QStringLiteral("print_choice"), n);
            ASSERT_NE(r, nullptr);
            const bool refusedNow = n == 3 && !attachment;
            EXPECT_EQ(r->isEnabled(), !refusedNow) << n;
            EXPECT_EQ(r->toolTip(), refusedNow ? refused : QString()) << n;
        }
        form.reset();
    }
}

} // namespace
} // namespace mrv::test
