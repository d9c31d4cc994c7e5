// The case list and its start-date chooser as the user drives them: the controls of an empty and
// a filled year, a new case through the panel and the chooser into its hub, the requisition, the
// roads through the chooser and the copies, a refused lock and another machine's case that leave
// the panel as typed, the notice of a new case that takes another id, and menu entry 206.
#include "cases/forms/fbi101.h"
#include "cases/forms/fbi103.h"
#include "core/dispatcher.h"
#include "core/slots.h"
#include "core/thaitext.h"
#include "data/address.h"
#include "data/kaddress.h"
#include "ui/datebox.h"
#include "ui/mastergrid.h"
#include "ui/zkclass.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "caseyear.h"
#include "formsfixture.h"
#include "support/keys.h"

namespace mrv::test {
namespace {

using namespace cases;

const QDate kServerDay(2024, 2, 4);

class CaseListFormTest : public CaseFormsTest {
protected:
    void startYear() {
        start();
        s->database()->table(data::kaddress())->write(1, {{QStringLiteral("curentday"), kServerDay}});
    }
    // The start-date chooser, when it opens, is answered with its key (F11 the last date, F12 the
    // date of its own line, Esc cancel), after `act` has done its part.
    void answerStartDate(Qt::Key k, std::function<void(fbi103*)> act = {}) {
        whenModal<fbi103>([k, act](fbi103* d) {
            if (act) act(d);
            QTest::keyClick(d->lastBox(), k);
        });
    }
    db::Value storedAddress(const char* f) {
        return field(*table(data::address()), 1, QString::fromLatin1(f));
    }
};

TEST_F(CaseListFormTest, ControlsOfAnEmptyAndOfAFilledYear) {
    startYear();
    standIn({"fbi106", "f2skr1", "fbi112", "fbi212", "fbi202", "fexport1", "fexport2"});
    {
        auto f = open<fbi101>();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("จัดซื้อ / จัดจ้าง  ปีงบประมาณ 67"));
        struct Control {
            QAbstractButton* b;
            bool enabled;
            const char* tip;
        };
        for (const Control& c :
             {Control{f->oldCaseOption(), false, "ไม่มีข้อมูลรายการเก่า"},
              Control{f->summaryOption(), false, "ยังไม่มีรายการ"},
              Control{f->copyReceiptButton(), false, "ไม่มีข้อมูลรายการเก่า"},
              Control{f->copyRequisitionButton(), false, "ไม่มีข้อมูลรายการเก่า"},
              Control{f->newReceiptOption(), true, ""}, Control{f->newRequisitionOption(), true, ""},
              Control{f->exportCasesButton(), true, ""}, Control{f->exportLinesButton(), true, ""}}) {
            SCOPED_TRACE(c.b->text().toStdString());
            EXPECT_EQ(c.b->isEnabled(), c.enabled);
            EXPECT_EQ(c.b->toolTip(), QString::fromUtf8(c.tip));
        }
        EXPECT_FALSE(f->panel()->isVisible());
        EXPECT_FALSE(f->okButton()->isEnabled());
        // A key whose control is disabled does nothing.
        for (Qt::Key k : {Qt::Key_F3, Qt::Key_F6, Qt::Key_F9, Qt::Key_F11, Qt::Key_F12})
            key(f.get(), k);
        EXPECT_TRUE(opened.isEmpty());
        key(f.get(), Qt::Key_F7);
        EXPECT_EQ(opened, QStringList{QStringLiteral("fexport1")});
        EXPECT_TRUE(f->isVisible()); // shown again once the export closed
    }

    // A long year: the list opens on its last case without reading them all.
    fillCases(*s->database(), kYear, 3000, QDate(2023, 10, 2));
    master1().top();
    auto f = open<fbi101>();
    EXPECT_EQ(master1().recno(), 3000);
    EXPECT_EQ(f->grid()->currentRecno(), 3000);
    EXPECT_LT(f->grid()->cursorModel()->rowsRead(), 200);
    EXPECT_EQ(f->grid()->cellText(f->grid()->currentRow(), 0), QStringLiteral("003000"));
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             f->oldCaseOption(), f->summaryOption(), f->copyReceiptButton(), f->copyRequisitionButton()}) {
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
        EXPECT_TRUE(b->toolTip().isEmpty());
    }
    // F6 opens the monthly summary on the first case.
    key(f.get(), Qt::Key_F6);
    EXPECT_EQ(opened.back(), QStringLiteral("f2skr1"));
    EXPECT_EQ(openedOn.back(), 1);
    EXPECT_FALSE(f->summaryOption()->isChecked()); // back to idle
}

TEST_F(CaseListFormTest, FormsOfSubsystemsNotBuiltLeaveTheirControlsDisabled) {
    startYear();
    fillCases(*s->database(), kYear, 4, QDate(2023, 10, 2));
    // Nothing but the cases' own forms is registered.
    auto f = open<fbi101>();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             f->oldCaseOption(), f->summaryOption(), f->copyReceiptButton(), f->copyRequisitionButton(),
             f->newRequisitionOption(), f->exportCasesButton(), f->exportLinesButton()})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(f->newReceiptOption()->isEnabled());
    // The menu line of the list stands once the cases' forms are registered.
    EXPECT_TRUE(menuEntryStands(206));
    EXPECT_EQ(formRegistry().find(QStringLiteral("fbi101"))->rights, 27);
    formRegistry().remove(QStringLiteral("fbi101"));
    EXPECT_FALSE(menuEntryStands(206));
}

TEST_F(CaseListFormTest, ANewHireThroughThePanelAndTheStartDateIntoItsHub) {
    startYear();
    standIn(QStringLiteral("fbi102"));
    auto f = open<fbi101>();
    key(f.get(), Qt::Key_F4);
    ASSERT_TRUE(f->panel()->isVisible());
    EXPECT_EQ(f->idLabel()->text(), QStringLiteral("รหัสใบเสร็จใหม่ "));
    EXPECT_EQ(f->idBox()->text(), QStringLiteral("000001"));
    EXPECT_EQ(s->dta(mrv::slot::kNewCaseId), db::Value(1));
    EXPECT_TRUE(f->okButton()->isEnabled());
    EXPECT_TRUE(f->okButton()->hasFocus());
    EXPECT_EQ(f->explanationLine(0)->text(),
              QString(8, u' ') +
                  QStringLiteral("การจัดทำใบเสร็จใหม่  เมื่อโอนลงทะเบียน  ครุภัณฑ์  จะโอนไปเบิกทั้ง  1  ใบเสร็จ"));
    EXPECT_TRUE(f->methodOption(Method::Specific)->isChecked());
    for (Kind k : {Kind::Purchase, Kind::Hire, Kind::Donation, Kind::Other})
        EXPECT_FALSE(f->kindOption(k)->isChecked());

    // No kind yet: refused, and nothing else happens.
    key(f.get(), Qt::Key_F12);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kBadChoice.text, .title = kBadChoice.title, .icon = Icon::Stop}));
    EXPECT_EQ(table(data::master1())->reccount(), 0);

    // A purchase has no repair option; a hire has both, and each explains itself.
    f->kindOption(Kind::Purchase)->click();
    EXPECT_EQ(f->characterOption(Character::New)->text(), QStringLiteral("ซื้อของใหม่"));
    EXPECT_TRUE(f->characterOption(Character::New)->isChecked());
    EXPECT_FALSE(f->characterOption(Character::Repair)->isEnabled());
    f->kindOption(Kind::Hire)->click();
    EXPECT_EQ(f->characterOption(Character::New)->text(), QStringLiteral("จ้างทำของใหม่"));
    f->characterOption(Character::Repair)->click();
    EXPECT_TRUE(f->explanationLine(0)->text().contains(QStringLiteral("ซ่อมครุภัณฑ์เก่าหรือจ้างเหมา")));
    f->methodOption(Method::Other)->click();
    ASSERT_TRUE(f->methodNameBox()->isVisible());
    EXPECT_TRUE(f->methodNameBox()->hasFocus());
    typeText(f->methodNameBox(), QStringLiteral("วิธีพิเศษ"));

    // Cancelled start date: nothing is made and the panel stays as it was.
    answerStartDate(Qt::Key_Escape);
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(table(data::master1())->reccount(), 0);
    EXPECT_TRUE(f->panel()->isVisible());
    EXPECT_TRUE(f->characterOption(Character::Repair)->isChecked());

    answerStartDate(Qt::Key_F11); // the year's last start date, 1 October
    key(f.get(), Qt::Key_F12);
    ASSERT_EQ(table(data::master1())->reccount(), 1);
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi102")});
    EXPECT_EQ(openedOn, std::vector<qint64>{1});
    EXPECT_EQ(stored(1, "typebj").toText(), kindText(Kind::Hire));
    EXPECT_EQ(stored(1, "typenewold").toText().trimmed(), kCharacterRepair);
    EXPECT_EQ(stored(1, "bab").toText().trimmed(), kMethodOther);
    EXPECT_EQ(stored(1, "n_bab").toText().trimmed(), QStringLiteral("วิธีพิเศษ"));
    EXPECT_EQ(stored(1, "daybj"), db::Value(QDate(2023, 10, 1)));
    EXPECT_EQ(messageCount(), 1u); // the refused choice only: the id was the one shown

    // Back from the hub the list is idle again and lists the new case.
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->panel()->isVisible());
    EXPECT_FALSE(f->okButton()->isEnabled());
    EXPECT_FALSE(f->newReceiptOption()->isChecked());
    EXPECT_EQ(f->grid()->rowCount(), 1);
    QApplication::processEvents();
    EXPECT_EQ(f->grid()->horizontalScrollBar()->maximum(), 0); // the first row moved no column away
    EXPECT_TRUE(f->oldCaseOption()->toolTip().isEmpty());
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(f->idBox()->text(), QStringLiteral("000002"));
    EXPECT_FALSE(f->kindOption(Kind::Hire)->isChecked()); // a new panel
}

TEST_F(CaseListFormTest, ARequisitionAndTheRoadsThroughTheChooserAndTheCopies) {
    startYear();
    standIn({"fbi102", "fbi202", "fbi106", "fbi112", "fbi212"});
    auto f = open<fbi101>();
    key(f.get(), Qt::Key_F5);
    EXPECT_EQ(f->idLabel()->text(), QStringLiteral("รหัสใบเบิกใหม่ "));
    EXPECT_FALSE(f->kindRow()->isVisible());
    EXPECT_TRUE(f->explanationLine(2)->text().endsWith(QStringLiteral("(โดยไม่ได้จัดซื้อ/จัดจ้าง)")));
    answerStartDate(Qt::Key_F11);
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi202")});
    EXPECT_EQ(stored(1, "typebj").toText(), kindText(Kind::Requisition));

    key(f.get(), Qt::Key_F4);
    f->kindOption(Kind::Donation)->click();
    EXPECT_FALSE(f->characterRow()->isVisible());
    EXPECT_FALSE(f->methodRow()->isVisible());
    answerStartDate(Qt::Key_F11);
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(opened.back(), QStringLiteral("fbi102"));
    EXPECT_EQ(openedOn.back(), 2);

    // The chooser moves master1 to the case chosen; the hub of its kind follows on a choice only.
    struct Road {
        const char* key;
        Qt::Key k;
        const char* form;
        qint64 chosen;
        bool result;
        QStringList then;
    };
    const Road roads[] = {
        {"F3 on a requisition", Qt::Key_F3, "fbi106", 1, true, {"fbi106", "fbi202"}},
        {"F3 on a donation", Qt::Key_F3, "fbi106", 2, true, {"fbi106", "fbi102"}},
        {"F3 cancelled", Qt::Key_F3, "fbi106", 2, false, {"fbi106"}},
        {"F9, the copy of a receipt", Qt::Key_F9, "fbi112", 2, true, {"fbi112", "fbi102"}},
        {"F11, the copy of a requisition", Qt::Key_F11, "fbi212", 1, true, {"fbi212", "fbi202"}},
        {"F11 cancelled", Qt::Key_F11, "fbi212", 1, false, {"fbi212"}},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.key);
        const QString form = QString::fromLatin1(r.form);
        std::vector<qint64> before;
        standIn(
            form,
            [this, &before, r] {
                before.push_back(master1().recno());
                master1().go(r.chosen);
            },
            r.result);
        opened.clear();
        key(f.get(), r.k);
        EXPECT_EQ(opened, r.then);
        if (r.k == Qt::Key_F3) {
            EXPECT_EQ(before, std::vector<qint64>{1}); // the chooser opens on the first case
        }
    }
}

TEST_F(CaseListFormTest, ARefusedLockOrAnotherMachinesCaseLeavesThePanelAsTyped) {
    startYear();
    standIn(QStringLiteral("fbi102"));
    OtherMachine other(in, 2);
    auto f = open<fbi101>();
    key(f.get(), Qt::Key_F4);
    f->kindOption(Kind::Other)->click();
    ASSERT_TRUE(f->kindNameBox()->hasFocus());
    typeText(f->kindNameBox(), QStringLiteral("รับโอนจากโรงเรียนอื่น"));

    // The other machine holds the settings row and this one does not wait.
    ASSERT_TRUE(other.lock(QStringLiteral("address"), kYear, 1));
    s->database()->setWaitForLocks(false);
    answerStartDate(Qt::Key_F11);
    key(f.get(), Qt::Key_F12);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = notices::kLockRefused.text, .title = notices::kLockRefused.title}));
    EXPECT_EQ(table(data::master1())->reccount(), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(f->panel()->isVisible());
    EXPECT_TRUE(f->kindOption(Kind::Other)->isChecked());
    EXPECT_EQ(f->kindNameBox()->text(), QStringLiteral("รับโอนจากโรงเรียนอื่น"));
    other.unlock(QStringLiteral("address"), kYear, 1);

    // Meanwhile the other machine made case 1: the id shown is gone.
    other.append(QStringLiteral("master1"), kYear,
                 {{QStringLiteral("idno"), 1}, {QStringLiteral("bar1"), "000001"}});
    other.write(QStringLiteral("address"), kYear, 1, {{QStringLiteral("nomaster"), 1}});
    answerStartDate(Qt::Key_F11);
    key(f.get(), Qt::Key_F12);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = kIdTaken.text, .title = kIdTaken.title, .icon = Icon::Stop}));
    EXPECT_EQ(table(data::master1())->reccount(), 1);
    EXPECT_EQ(f->kindNameBox()->text(), QStringLiteral("รับโอนจากโรงเรียนอื่น"));

    // Chosen again, the panel shows the id to come; the case is made with what was typed.
    key(f.get(), Qt::Key_F4);
    EXPECT_EQ(f->idBox()->text(), QStringLiteral("000002"));
    f->kindOption(Kind::Other)->click();
    typeText(f->kindNameBox(), QStringLiteral("รับโอน"));
    answerStartDate(Qt::Key_F11);
    key(f.get(), Qt::Key_F12);
    EXPECT_EQ(stored(2, "n_dyma").toText().trimmed(), QStringLiteral("รับโอน"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("fbi102")});
}

TEST_F(CaseListFormTest, ANewCaseThatTakesAnotherIdIsToldAndNoOldCaseIsRenumbered) {
    startYear();
    standIn(QStringLiteral("fbi102"));
    fillCases(*s->database(), kYear, 3, QDate(2023, 10, 2));
    // The counter fell behind the table: it promises id 2 where the next record is 4.
    table(data::address())->write(1, {{QStringLiteral("nomaster"), 1}});
    standIn(QStringLiteral("fbi202"));
    auto f = open<fbi101>();
    key(f.get(), Qt::Key_F5);
    EXPECT_EQ(f->idBox()->text(), QStringLiteral("000002"));
    answerStartDate(Qt::Key_F11);
    key(f.get(), Qt::Key_F12);
    EXPECT_TRUE(
        isMessage(lastMessage(), {.text = QStringLiteral("รายการใหม่ได้รหัส 000004 แทนรหัส 000002 ที่แสดงไว้ "
                                                         "เพราะตัวนับรหัสของปีงบประมาณไม่ตรงกับจำนวนรายการในแฟ้ม "
                                                         "รายการเดิมทุกรายการยังคงรหัสเดิม"),
                                  .title = QStringLiteral("รหัสรายการใหม่"),
                                  .icon = Icon::Exclamation}));
    EXPECT_EQ(openedOn, std::vector<qint64>{4});
    for (qint64 n = 1; n <= 4; ++n)
        EXPECT_EQ(stored(n, "idno"), db::Value(n));
    EXPECT_EQ(storedAddress("nomaster"), db::Value(4));
}

TEST_F(CaseListFormTest, TheStartDateChooser) {
    startYear();
    auto d = open<fbi103>();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("กำหนด วัน/เดือน/ปี เริ่มต้นให้กับรายการใหม่  ปีงบประมาณ 67"));
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(d->lastBox()->text(), datetocw(QDate(2023, 10, 1)));
    EXPECT_EQ(d->ownBox()->text(), datetocw(kServerDay));

    auto type = [&](const char* digits) {
        d->ownBox()->setFocus(Qt::MouseFocusReason);
        d->ownBox()->selectAll();
        QTest::keyClicks(d->ownBox(), QString::fromLatin1(digits));
    };
    // A Christian year is a date of 1602 or earlier: refused, and F12 goes no further.
    type("15012024");
    key(d.get(), Qt::Key_F12);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง กรุณากำหนดใหม่"),
                                          .title = QStringLiteral("วัน/เดือน/ปี ไม่ถูกต้อง")}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->ownBox()->date(), kServerDay);
    EXPECT_EQ(storedAddress("d_start"), db::Value(QDate(2023, 10, 1)));

    // The settings row held by another machine: said, nothing stored, the date as typed.
    OtherMachine other(in, 2);
    ASSERT_TRUE(other.lock(QStringLiteral("address"), kYear, 1));
    s->database()->setWaitForLocks(false);
    type("15012567");
    key(d.get(), Qt::Key_F12);
    EXPECT_TRUE(isMessage(lastMessage(), {.text = notices::kLockRefused.text}));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->ownBox()->date(), QDate(2024, 1, 15));
    EXPECT_EQ(storedAddress("d_start"), db::Value(QDate(2023, 10, 1)));
    other.unlock(QStringLiteral("address"), kYear, 1);

    key(d.get(), Qt::Key_F12);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(s->dta(mrv::slot::kNewCaseDate), db::Value(QDate(2024, 1, 15)));
    EXPECT_EQ(storedAddress("d_start"), db::Value(QDate(2024, 1, 15)));

    // The next chooser offers that date on line 1; the refill button reads both lines anew.
    auto next = open<fbi103>();
    EXPECT_EQ(next->lastBox()->text(), datetocw(QDate(2024, 1, 15)));
    s->database()->table(data::kaddress())->write(1, {{QStringLiteral("curentday"), QDate(2024, 3, 1)}});
    next->refillButton()->click();
    EXPECT_EQ(next->ownBox()->date(), QDate(2024, 3, 1));
    key(next.get(), Qt::Key_Escape);
    EXPECT_EQ(next->result(), QDialog::Rejected);

    // A date refused as Enter leaves the box: the box shows the date of before, and the next F12
    // chooses it (only the F12 that left the box stops at the refusal).
    d = open<fbi103>();
    const QDate shown = d->ownBox()->date();
    const size_t said = messageCount();
    type("31022567");
    key(d.get(), Qt::Key_Return);
    EXPECT_EQ(messageCount(), said + 1);
    EXPECT_EQ(d->ownBox()->text(), datetocw(shown));
    key(d.get(), Qt::Key_F12);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(s->dta(mrv::slot::kNewCaseDate), db::Value(shown));
}

} // namespace
} // namespace mrv::test
