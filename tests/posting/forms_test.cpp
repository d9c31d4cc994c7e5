// The posting forms as the user drives them from the hub: the settings form on its three pages,
// lives typed into the grid, the charge split kept across pages, the posting with F12; then the
// withdrawal form with its note and F12.
#include "posting/forms/fbi108.h"
#include "posting/forms/fbi109.h"
#include "posting/forms/register.h"

#include "cases/forms/receiptpanel.h"
#include "cases/hub.h"
#include "core/apphooks.h"
#include "core/formregistry.h"
#include "settings/pickers.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/moneybox.h"
#include "ui/pageframe.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

#include "posting/rules/posting_fixture.h"
#include "support/formdriving.h"

namespace mrv::test {
namespace {

using Settings = posting::ui::fbi109;
using Withdrawal = posting::ui::fbi108;

// Drives the two forms with key presses and typed text, then reads the tables behind them to see
// what was really stored. Each test starts in an open session standing on case 1, which a form
// shows without being told which case. Input goes through the form's grid and boxes, F12 runs the
// posting or the withdrawal, and message boxes and pickers are answered from scripts. Those
// answers must be queued before the key that needs them. The last test starts at the hub, whose
// F12 leads to one form or the other by the state of the case.
class PostingForms : public PostingYearTest {
protected:
    void SetUp() override {
        PostingYearTest::SetUp();
        start();
        standOn(1);
    }
    void TearDown() override {
        // The picker script does not belong to the fixture, so an answer left over by a test that
        // stopped early would otherwise reach the next one.
        settings::clearPickerScript();
        PostingYearTest::TearDown();
    }
    static void picture(QWidget* w, const QString& name) {
        keepPicture(w, QStringLiteral("postingforms/%1.png").arg(name));
    }
    // Checks that the form fits a 1024 by 768 screen. A scroll area would hide an overflow, its
    // own size saying little of what it holds, so its contents are measured when there is one.
    static void expectFits(QWidget* w) {
        QWidget* contents = w;
        if (auto* area = w->findChild<QScrollArea*>(QStringLiteral("formScrollArea")))
            contents = area->widget();
        // The larger of the two hints in each direction, as either may ask for more than the
        // other.
        const QSize need = contents->minimumSizeHint().expandedTo(contents->sizeHint());
        // With the allowances taken off, the contents may be at most 1008 wide and 720 high.
        EXPECT_LE(need.width() + 16, 1024) << need.width();
        EXPECT_LE(need.height() + 48, 768) << need.height();
    }
    // Events are processed after the key so that work the form has queued is done before the next
    // check reads its result.
    static void key(QWidget* w, Qt::Key k) {
        QTest::keyClick(w, k);
        QApplication::processEvents();
    }
};

// One long walk in which each step builds on the one before: the life typed in the grid and the
// split typed on the details page both have to turn up in the tables after F12.
TEST_F(PostingForms, TheSettingsFormPostsWhatItsPagesHoldAndKeepsATypedSplit) {
    auto f = showForm<Settings>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 63 ] ตั้งค่าโอน และบันทึกโอนลงทะเบียน รหัสใบเสร็จ 1"));
    EXPECT_EQ(f->pages()->currentPage(), Settings::Explanation);
    expectFits(f.get());
    picture(f.get(), QStringLiteral("fbi109-3"));

    // The lines: a life typed on the durable line is stored at once, normalised.
    key(f.get(), Qt::Key_F4);
    ASSERT_EQ(f->pages()->currentPage(), Settings::Lines);
    MasterGrid* g = f->panel()->grid();
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_TRUE(g->hasFocus());
    // The column is found by its field name, so the test does not depend on the order of the
    // columns.
    const int life = columnOf(g->cursorModel()->columns(), QStringLiteral("y_sub"));
    // Grid rows count from 0 and table records from 1, so row 1 here is record 2 below. The blank
    // typed after the digit moves to the front: "7 " is stored as " 7".
    g->editCell(1, life, QStringLiteral("7 "));
    QApplication::processEvents();
    EXPECT_EQ(text(data::master2(), 2, "y_sub"), QStringLiteral(" 7"));
    picture(f.get(), QStringLiteral("fbi109-1"));

    // The details as the case and the first rows give them.
    key(f.get(), Qt::Key_F5);
    ASSERT_EQ(f->pages()->currentPage(), Settings::Details);
    EXPECT_EQ(f->dateBox()->date(), QDate(2020, 1, 16));
    EXPECT_EQ(f->nameBox()->text(), QStringLiteral("สมศักดิ์ ใจดี"));
    EXPECT_EQ(f->departmentBox()->text(), QStringLiteral("บริหาร"));
    EXPECT_EQ(f->abbreviationBox()->text(), QStringLiteral("รร"));
    EXPECT_TRUE(f->numberingOption(1)->isChecked());
    EXPECT_TRUE(f->chargeOption(2)->isChecked());
    EXPECT_FALSE(f->chargeBlock()->isVisible());
    enter(f->inspectionBox(), QStringLiteral("5/2563"));
    enter(f->requisitionBox(), QStringLiteral("7/2563"));

    // The receiver from the personnel picker (F6), the project's charge split over two sources.
    settings::scriptPicker(settings::PickerAnswer::choose(2, QStringLiteral("point")));
    key(f.get(), Qt::Key_F6);
    EXPECT_EQ(f->receiverIdBox()->text(), QStringLiteral("12"));
    EXPECT_EQ(f->positionBox()->text(), QStringLiteral("ครูชำนาญการ"));
    // Option 1 charges a project and brings up the charge block; option 2, checked until now,
    // keeps it hidden.
    f->chargeOption(1)->click();
    QApplication::processEvents();
    EXPECT_TRUE(f->chargeBlock()->isVisible());
    EXPECT_EQ(f->projectNameBox()->text(), QStringLiteral("งบกลาง"));
    settings::scriptPicker(settings::PickerAnswer::choose(2, QStringLiteral("krongkan")));
    key(f.get(), Qt::Key_F7);
    EXPECT_EQ(f->projectNameBox()->text(), QStringLiteral("พัฒนาห้องคอมพิวเตอร์"));
    // Before anything is typed the whole amount of the case stands on the first source.
    EXPECT_EQ(f->chargeBox(1, 3)->value(), Decimal("58315.00"));
    EXPECT_EQ(f->chargeBox(1, 0)->value(), Decimal(60000));
    // 60000 less the 1000.50 already charged to this source leaves 58999.50.
    EXPECT_EQ(f->chargeBox(1, 2)->value(), Decimal("58999.50"));
    // Focus moves to another box after each entry, so the typed amount is taken as when a user
    // leaves the field. The two entries add up to the case again: 50000 + 8315 = 58315.
    enterAndLeave(f->chargeBox(1, 3), QStringLiteral("50000"), f->positionBox());
    enterAndLeave(f->chargeBox(2, 3), QStringLiteral("8315"), f->positionBox());
    EXPECT_EQ(f->chargeBox(1, 3)->value(), Decimal(50000));
    EXPECT_EQ(f->chargeBox(2, 3)->value(), Decimal(8315));
    EXPECT_EQ(f->chargeBox(3, 3)->value(), Decimal(0));
    // Row 0 holds the totals over the sources: 80000 - 1000.50 - 58315.00 = 20684.50 is left.
    EXPECT_EQ(f->chargeBox(0, 4)->value(), Decimal("80000") - Decimal("1000.50") - Decimal("58315.00"));
    EXPECT_FALSE(f->sourceLabel(4)->isVisible()); // a fourth source has no name
    picture(f.get(), QStringLiteral("fbi109-2"));
    expectFits(f.get());

    // The lines page visited again: the typed split stays.
    key(f.get(), Qt::Key_F4);
    key(f.get(), Qt::Key_F5);
    // The split counts its sources from 0 while the charge boxes count from 1, so split()[0] is
    // what was typed in chargeBox(1, 3).
    EXPECT_EQ(f->split()[0], Decimal(50000));
    EXPECT_EQ(f->split()[1], Decimal(8315));

    // F12: the question and the consumable's warning answered OK, the success shown, the form closed.
    s.desktop.messages.answers.assign(3, Answer::Ok);
    key(f.get(), Qt::Key_F12);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("โอนข้อมูลถูกต้อง"));
    EXPECT_EQ(at(data::master1(), 1, "trantabian"), db::Value(true));
    EXPECT_EQ(number(data::master1(), 1, "idn_berg"), Decimal(12));
    EXPECT_EQ(text(data::typd32(), 1, "idno"), QStringLiteral("รร12/3/1/63"));
    // The life typed in the grid at the start has reached the registered asset.
    EXPECT_EQ(text(data::sub(), 1, "y_use"), QStringLiteral(" 7"));
    // The charge is added to what the source already carried: 1000.50 + 50000 = 51000.50.
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("51000.50"));
    EXPECT_EQ(number(data::boko(), 2, "chay2"), Decimal(8315));
}

// The case names project 7/2, which is not in the tables. The form falls back to the other-money
// option and says so, but the stored reference changes only when the posting is made.
TEST_F(PostingForms, AProjectGoneSinceIsShownAndThePostingDecidesOnOtherMoney) {
    table(data::master1())
        ->write(1, {{QStringLiteral("chayngob"), 1},
                    {QStringLiteral("nongob"), 7},
                    {QStringLiteral("orderngob"), 2},
                    {QStringLiteral("usengob"), QStringLiteral("      58315.00")}});
    // The case is stood on again after the write. A posting compares the case with the row as it
    // was when stood on, and would otherwise end as changed by another machine.
    standOn(1);
    // Taken after the test's own write, so a difference further down can only come from opening
    // the form.
    const std::string before = snapshot();
    auto f = showForm<Settings>();
    // Opening wrote nothing: the case still names the project.
    EXPECT_EQ(snapshot(), before);
    key(f.get(), Qt::Key_F5);
    EXPECT_TRUE(f->chargeOption(2)->isChecked());
    EXPECT_TRUE(f->missingProjectLabel()->isVisible());
    EXPECT_EQ(f->missingProjectLabel()->text(), QStringLiteral("งาน/โครงการที่เคยเลือกไว้ (รหัส 7/2) ไม่มีแล้ว"));
    enter(f->inspectionBox(), QStringLiteral("5/2563"));
    enter(f->requisitionBox(), QStringLiteral("7/2563"));
    s.desktop.messages.answers.assign(4, Answer::Ok);
    key(f.get(), Qt::Key_F12);
    EXPECT_FALSE(f->isVisible());
    // The posting stores option 2 in place of 1 and clears the project number and the amounts kept
    // for it.
    EXPECT_EQ(number(data::master1(), 1, "chayngob"), Decimal(2));
    EXPECT_EQ(number(data::master1(), 1, "nongob"), Decimal(0));
    EXPECT_EQ(text(data::master1(), 1, "usengob"), QString());
}

TEST_F(PostingForms, TheHubsF12OpensThePostingOrTheWithdrawalAndTheWithdrawalFormWithdraws) {
    FormRegistry forms;
    posting::registerForms(forms);
    std::vector<QString> opened;
    // The hub's callbacks hold forms and opened by reference, so both are declared before it and
    // outlive it.
    cases::Hub hub([&](const QString& name) { return forms.has(name); },
                   [&](const QString& name) { opened.push_back(name); });
    hub.open();
    hub.refresh();
    EXPECT_TRUE(hub.enabled(cases::HubKey::F12));
    EXPECT_EQ(hub.pressFixed(cases::HubKey::F12), cases::PressOutcome::Opened);
    // This posting does not go through the hub, hence the refresh before F12 is pressed again.
    // Everything below needs a posted case, so a failure here ends the test.
    ASSERT_EQ(postCase(1, otherMoney()), posting::PostOutcome::Posted);
    hub.refresh();
    EXPECT_EQ(hub.pressFixed(cases::HubKey::F12), cases::PressOutcome::Opened);
    EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("fbi109"), QStringLiteral("fbi108")}));

    std::vector<std::pair<QString, QString>> helpAsked;
    // The hook set below refers to helpAsked. The guard is declared after that list and so runs
    // before it is destroyed, also when an assertion leaves the test early.
    const auto restoreHooks = qScopeGuard([saved = appHooks()] { appHooks() = saved; });
    appHooks().hw = [&helpAsked](const QString& page, const QString& topic) {
        helpAsked.push_back({page, topic});
    };
    auto f = showForm<Withdrawal>();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("[ ปีงบประมาณ 63 ] ถอนการลงทะเบียน รหัสใบเสร็จ 1"));
    EXPECT_EQ(f->panel()->postingLine()->text(), QStringLiteral("2. โอนลงทะเบียนแล้ว"));
    EXPECT_TRUE(f->withdrawButton()->isEnabled());
    expectFits(f.get());
    // Its help: the manual's page on withdrawing a posting.
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->toolTip() == QStringLiteral("วิธีใช้")) b->click();
    // Comparing the whole list also proves that help was asked for exactly once.
    EXPECT_EQ(helpAsked,
              (std::vector<std::pair<QString, QString>>{
                  {QStringLiteral("115 หรือ 3-41"), QStringLiteral("ถอนใบเสร็จจากการโอนลงทะเบียน")}}));
    MasterGrid* g = f->panel()->grid();
    g->editCell(0, columnOf(g->cursorModel()->columns(), QStringLiteral("note")), QStringLiteral("ห้องพัสดุ"));
    QApplication::processEvents();
    EXPECT_EQ(text(data::master2(), 1, "note"), QStringLiteral("ห้องพัสดุ"));
    picture(f.get(), QStringLiteral("fbi108"));

    s.desktop.messages.answers.assign(2, Answer::Ok);
    key(f.get(), Qt::Key_F12);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("การถอนรายการลงทะเบียน ถูกต้อง"));
    EXPECT_EQ(at(data::master1(), 1, "trantabian"), db::Value(false));
    // The withdrawal clears the note typed above along with the registration.
    EXPECT_EQ(text(data::master2(), 1, "note"), QString());
    EXPECT_EQ(liveRows(data::typd32()), 0);
}

} // namespace
} // namespace mrv::test
