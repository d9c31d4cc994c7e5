// The menu dispatcher: the road of every code with its gates, year choice and form, refusals and
// cancels at each step, the workstation refusals of the whole-data entries, one entry at a time,
// an engine error inside a form, the restore that ends the run, the printer of the run, the row
// re-reads.
#include "core/dispatcher.h"
#include "core/version.h"
#include "data/login.h"
#include "db/error.h"
#include "ui/fyngob.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "menu_fixture.h"

namespace mrv::test {
namespace {

// One menu code with the whole event log expected of wmenu() for it. The tests compare complete
// lists, so a missing step, an extra one, another order or a different set of open tables fails.
struct Road {
    int code;
    QStringList steps; // gates, year choice and form in order, each with what was open then
};

// With every gate passing, on the server. " +menu": usedata's tables; "+year": the chosen year's.
const std::vector<Road>& roads() {
    // Built once and shared by the tests that walk through all codes. The rows have to keep the
    // order of menuCodes(), because EveryCodeIsInTheTable compares the two as sequences.
    static const std::vector<Road> r{
        {101, {"rights 1 +menu", "form +menu"}},
        {102, {"fopass +menu", "form +menu dta5"}},
        {103, {"rights 3 +menu", "form +menu"}},
        {104, {"rights 4 +menu", "form +menu"}},
        {105, {"rights 5 +menu", "year กำหนด สังกัด/ที่อยู่ +menu", "form +menu+year"}},
        {106, {"rights 6 +menu", "year กำหนด เจ้าหน้าที่ +menu", "form +menu+year"}},
        {107, {"rights 7 +menu", "year กำหนด หน่วยงาน +menu", "form +menu+year"}},
        {108, {"rights 8 +menu", "year กำหนด ปีการศึกษา/ภาษี +menu", "form +menu+year"}},
        {109, {"fopass", "fchkclo", "year กำหนด ชื่อเงินจัดสรร +menu", "form +menu+year"}},
        {110, {"fopass", "fchkclo", "year กำหนด เงินจัดสรรให้หน่วยงาน +menu", "form +menu+year"}},
        {111, {"rights 11 +menu", "year กำหนด บุคลากร +menu", "form +menu+year"}},
        {112, {"rights 12 +menu", "form +menu"}},
        {113, {"rights 13 +menu", "year กำหนด สินค้า/บาร์โค้ด +menu dta56", "form +menu+year dta56"}},
        {114, {"rights 14 +menu", "form +menu"}},
        {115, {"rights 15 +menu", "form +menu"}},
        // The pack takes the data for itself: nothing of the working set is open when it runs.
        {116, {"fopass", "fchkclo", "year กระชับข้อมูล/เรียงลำดับใหม่ +menu", "form"}},
        {117, {"rights 17 +menu", "fchkclo", "form"}},
        {118, {"fopass", "fchkclo", "form"}},
        {119, {"fopass", "fchkclo", "year เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ) +menu", "form"}},
        {120, {"fopass", "fchkclo", "form"}},
        {201, {"rights 22 +menu", "year ทะเบียน/ประเภท/ชนิด +menu dta52", "form +menu+year dta52"}},
        {202, {"rights 23 +menu", "year ทะเบียนคุมทรัพย์สิน +menu", "form +menu+year dta49"}},
        {203, {"rights 24 +menu", "year รายงานมูลค่าทรัพย์สินสุทธิ +menu", "form +menu+year"}},
        {204, {"rights 25 +menu", "form +menu"}},
        {205, {"rights 26 +menu", "form +menu"}},
        {206, {"rights 27 +menu", "year จัดซื้อ/จัดจ้าง +menu", "form +menu+year"}},
        {301, {"rights 28 +menu", "year พิมพ์วัสดุสิ้นเปลืองคงเหลือ 30 ก.ย. +menu", "form +menu+year"}},
        {302, {"rights 29 +menu", "year ทำผลการตรวจสอบวัสดุสิ้นเปลือง +menu", "form +menu+year"}},
        {401, {"rights 30 +menu", "year ขออนุญาตดำเนินงานตามโครงการ +menu", "form +menu+year"}},
        {402, {"rights 31 +menu", "year ปริมาณสูง-ต่ำ-เหลือ วัสดุสิ้นเปลือง +menu", "form +menu+year"}},
        {403, {"rights 32 +menu", "year ทะเบียนคุมใบสั่งซื้อ +menu", "form +menu+year"}},
        {404, {"rights 33 +menu", "year สรุปเงินงบประมาณ งาน/โครงการ +menu", "form +menu+year"}},
    };
    return r;
}

class DispatcherTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        start();
        scriptGates();
        // Each menu code gets a scripted form here, so a test that needs another form, or none,
        // changes the registry afterwards for its own code.
        scriptForms(menuCodes());
    }
};

TEST_F(DispatcherTest, EveryCodeIsInTheTable) {
    std::vector<int> codes;
    for (const Road& r : roads())
        codes.push_back(r.code);
    // Vector equality covers order and repeats as well: a code added to the menu without a row in
    // roads() fails here, before the loops below could silently pass it by.
    EXPECT_EQ(codes, menuCodes());
}

TEST_F(DispatcherTest, EachCodeRunsItsGatesYearAndFormAndClosesEverything) {
    for (const Road& r : roads()) {
        resetLog();
        wmenu(r.code);
        EXPECT_EQ(events, r.steps) << r.code;
        EXPECT_TRUE(nothingOpen()) << r.code;
        // Exactly one call with false and then one with true: the toolbar goes off once for the
        // entry and comes back once, however many steps the entry has.
        EXPECT_EQ(toolbarCalls, (std::vector<bool>{false, true})) << r.code;
        EXPECT_TRUE(desktop().messages.shown.empty()) << r.code;
        EXPECT_FALSE(entryRunning());
    }
}

TEST_F(DispatcherTest, ARefusalOrCancelAtAnyStepStopsThereAndClosesEverything) {
    for (const Road& r : roads()) {
        // The last step is the form, which has nothing after it to stop, so it is left out. Code
        // 206 has three steps and is refused at 0 (the rights gate) and at 1 (the year choice).
        for (int at = 0; at + 1 < r.steps.size(); ++at) {
            resetLog();
            refuseAt = at;
            wmenu(r.code);
            // The refusing step is itself logged, hence at + 1 entries: 206 refused at 1 leaves
            // its rights and year steps, but no form.
            EXPECT_EQ(events, r.steps.mid(0, at + 1)) << r.code << " refused at " << at;
            EXPECT_TRUE(nothingOpen()) << r.code << " refused at " << at;
            EXPECT_EQ(toolbarCalls, (std::vector<bool>{false, true})) << r.code << " refused at " << at;
        }
    }
}

TEST_F(DispatcherTest, LeavesTheRightsIndexCaptionAndYearAsLastSet) {
    resetLog();
    wmenu(206);
    // The index is the number in the rights step of 206, \"rights 27\", not the menu code.
    EXPECT_EQ(s().sele_menu, 27);
    EXPECT_EQ(s().name_menu, QStringLiteral("จัดซื้อ/จัดจ้าง"));
    EXPECT_EQ(s().y_sele, QStringLiteral("65"));
    resetLog();
    wmenu(102); // no rights index of its own
    // 102 goes through fopass instead of a rights gate, so the 27 left by 206 must still stand
    // after it has run.
    EXPECT_EQ(s().sele_menu, 27);
}

TEST_F(DispatcherTest, ACodeWithoutItsFormDoesNothing) {
    // Three ways to have no form: 206 loses its registration, while 121 and 0 are not in the table
    // of codes at all.
    formRegistry().remove(menuFormName(206));
    resetLog();
    wmenu(206);
    wmenu(121);
    wmenu(0);
    EXPECT_TRUE(events.isEmpty());
    // Not even the off and on pair of a refused entry: without a form the dispatcher stops before
    // it touches the toolbar or asks a gate.
    EXPECT_TRUE(toolbarCalls.empty());
}

TEST_F(DispatcherTest, NoEntryRunsWhileAnotherEntrysFormIsOpen) {
    bool modalSeen = false;
    formRegistry().set(menuFormName(206), [&] {
        events << QStringLiteral("form 206");
        wmenu(101); // from inside the form's own code
        // and from the menu or the toolbar while its dialog is up
        QDialog d;
        // Queued before exec(), which blocks until the dialog closes; the timer then fires inside
        // the dialog's own event loop, as a click on the menu would.
        QTimer::singleShot(0, [&] {
            // Recorded so that the test can tell a refused entry from a timer that fired when no
            // dialog was up, which would prove nothing about modal forms.
            modalSeen = QApplication::activeModalWidget() == &d;
            wmenu(105);
            d.reject();
        });
        d.exec();
    });
    resetLog();
    wmenu(206);
    EXPECT_TRUE(modalSeen);
    EXPECT_EQ(events, (QStringList{"rights 27 +menu", "year จัดซื้อ/จัดจ้าง +menu", "form 206"}));
    // One pair only, that of 206: the two refused calls must not switch the toolbar, or it would
    // come back on while the form of 206 is still open.
    EXPECT_EQ(toolbarCalls, (std::vector<bool>{false, true}));

    // Once it has closed the next entry runs.
    resetLog();
    wmenu(101);
    EXPECT_EQ(events, (QStringList{"rights 1 +menu", "form +menu"}));
}

TEST_F(DispatcherTest, AModalFormOutsideTheDispatcherAlsoKeepsEntriesOut) {
    QDialog about;
    QTimer::singleShot(0, [&] {
        // No entry is running at this point, so it is the open dialog alone that has to keep 101
        // out.
        wmenu(101);
        about.reject();
    });
    resetLog();
    about.exec();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(DispatcherTest, AnEngineErrorInAFormAbandonsTheEntryAndTheMenuWorksOn) {
    formRegistry().set(menuFormName(206), [&] {
        events << QStringLiteral("form") + where();
        // Thrown with the menu's and the year's tables open, so the dispatcher has to close both
        // on the way out of a form that did not end normally.
        throw db::DbError(db::condition::kFileInUse, QStringLiteral("master1 is locked"));
    });
    resetLog();
    wmenu(206);
    EXPECT_EQ(events.last(), QStringLiteral("form +menu+year"));
    ASSERT_FALSE(desktop().messages.shown.empty()); // the handler's fixed message
    EXPECT_TRUE(nothingOpen());
    EXPECT_EQ(toolbarCalls.back(), true);
    EXPECT_FALSE(entryRunning());
    EXPECT_FALSE(s().abandoning());

    // The state left by the error must not leak into the next entry: 101 has to pass its gate and
    // open its form as if nothing had happened.
    resetLog();
    wmenu(101);
    EXPECT_EQ(events, (QStringList{"rights 1 +menu", "form +menu"}));
}

TEST_F(DispatcherTest, ARestoreThatRestoredEndsTheRunACancelledOneGoesBackToTheMenu) {
    // Both results of the same form are tried, the cancelled one first. The steps are equal in
    // both passes; only the returned value decides whether the run ends.
    for (bool restored : {false, true}) {
        formRegistry().setWithResult(menuFormName(118), [&, restored] {
            events << QStringLiteral("form");
            return restored;
        });
        resetLog();
        const int quitsBefore = globals.quits;
        wmenu(118);
        EXPECT_EQ(events, (QStringList{"fopass", "fchkclo", "form"})) << restored;
        // Quits are counted as a difference from the start of the pass, so the expected 0 or 1
        // does not depend on what went before.
        EXPECT_EQ(globals.quits - quitsBefore, restored ? 1 : 0);
    }
}

TEST_F(DispatcherTest, AFormWithoutAResultNeverEndsTheRun) {
    // 118 registered the plain way: its form's end is no restore.
    resetLog();
    wmenu(118);
    EXPECT_EQ(events, (QStringList{"fopass", "fchkclo", "form"}));
    EXPECT_EQ(globals.quits, 0);
}

TEST_F(DispatcherTest, UnsetGatesRefuse) {
    appHooks().fmenupa = {};
    appHooks().fopass = {};
    resetLog();
    // The codes cover both hooks and different roads: 101 and 206 start with a rights gate, 102
    // and 109 with fopass. An unset hook has to count as a refusal, never as a gate that passes.
    for (int code : {101, 102, 109, 206})
        wmenu(code);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(nothingOpen());
}

// The real year chooser: a cancel leaves no year open and the form unopened, a choice opens it.
TEST_F(DispatcherTest, CaseListWithTheRealYearChooser) {
    appHooks().chooseYear = chooseYear; // as the program wires it
    QString seen;
    // Takes the year and the open tables from inside the form, since both sets are closed again
    // when wmenu() returns. It stays empty if the form never opens.
    formRegistry().set(menuFormName(206), [&] { seen = s().y_sele + where(); });
    // Has to be called before wmenu(), which does not return while the chooser is open; the zero
    // timer acts from within the chooser's event loop.
    auto onChooser = [](const std::function<void(fyngob&)>& act) {
        QTimer::singleShot(0, [act] {
            auto* f = qobject_cast<fyngob*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "the year chooser is not showing";
                return;
            }
            act(*f);
        });
    };

    resetLog();
    // Cleared first, so that an empty year after the cancel shows that the chooser wrote none.
    s().y_sele = QString();
    onChooser([](fyngob& f) { f.cancelButton()->click(); });
    wmenu(206);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(s().y_sele, QString());
    EXPECT_TRUE(nothingOpen());

    // The same form now opens: the button for 65 must both set y_sele and open that year's tables,
    // which gives \"65 +menu+year\".
    onChooser([](fyngob& f) { f.yearButton(65)->click(); });
    wmenu(206);
    EXPECT_EQ(seen, QStringLiteral("65 +menu+year"));
    EXPECT_EQ(s().y_sele, QStringLiteral("65"));
    EXPECT_TRUE(nothingOpen());
}

class WorkstationDispatcherTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The second machine is added to the installation before the session starts as number 2;
        // this is what makes the dispatcher treat the run as a workstation.
        addMachine(in, 2);
        start(2);
        scriptGates();
        scriptForms(menuCodes());
    }
};

TEST_F(WorkstationDispatcherTest, WholeDataEntriesAreRefusedWithTheirOwnMessage) {
    const QString tail = QStringLiteral(" เพราะเป็นเครื่องลูก (Workstation) ในระบบเครือข่าย (Lan)");
    // The messages of 116 to 120 begin with ten spaces and those of 109 and 110 do not. The
    // comparison is exact, so the padding is part of the expected text.
    const QString ten(10, QLatin1Char(' '));
    const struct {
        int code;
        QString text, title;
        bool backgroundDrawn; // these first close the (empty) working set
    } cases[] = {
        {109, QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถกำหนด ชื่อเงินจัดสรรได้") + tail,
         QStringLiteral("กำหนด ชื่อเงินจัดสรรไม่ได้"), false},
        {110, QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถกำหนด เงินจัดสรรให้หน่วยงานได้") + tail,
         QStringLiteral("กำหนด เงินจัดสรรให้หน่วยงานไม่ได้"), false},
        {116, ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถกระชับข้อมูล/เรียงลำดับใหม่ได้") + tail,
         QStringLiteral("กระชับข้อมูล/เรียงลำดับใหม่ไม่ได้"), true},
        {117, ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถสำรองข้อมูลได้") + tail,
         QStringLiteral("สำรองข้อมูลไม่ได้"), true},
        {118, ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถเรียกใช้สำรองข้อมูลได้") + tail,
         QStringLiteral("เรียกใช้สำรองข้อมูลไม่ได้"), false},
        {119, ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถเริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)ได้") + tail,
         QStringLiteral("เริ่มต้นโปรแกรมใหม่ (บางปีงบประมาณ)ไม่ได้"), true},
        {120, ten + QStringLiteral("เครื่องคอมพิวเตอร์นี้ ไม่สามารถเริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)ได้") + tail,
         QStringLiteral("เริ่มต้นโปรแกรมใหม่ (ทุกปีงบประมาณ)ไม่ได้"), true},
    };
    for (const auto& c : cases) {
        resetLog();
        wmenu(c.code);
        EXPECT_TRUE(events.isEmpty()) << c.code; // no gate asked, nothing opened
        // An assertion that ends the test, because last() below may not be called on an empty
        // list.
        ASSERT_EQ(desktop().messages.shown.size(), 1u) << c.code;
        const Message& m = desktop().messages.last();
        EXPECT_EQ(m.text, c.text) << c.code;
        EXPECT_EQ(m.title, c.title) << c.code;
        EXPECT_EQ(m.icon, Icon::Stop) << c.code;
        EXPECT_EQ(m.buttons, Buttons::Ok) << c.code;
        EXPECT_EQ(backgrounds, c.backgroundDrawn ? 1 : 0) << c.code;
        EXPECT_TRUE(nothingOpen()) << c.code;
        // Unlike a code without a form, a refused entry still switches the toolbar off and on
        // again.
        EXPECT_EQ(toolbarCalls, (std::vector<bool>{false, true})) << c.code;
    }
}

TEST_F(WorkstationDispatcherTest, TheOtherEntriesRunAsOnTheServer) {
    for (const Road& r : roads()) {
        // Leaves out the seven codes refused above; the other 25 must follow the same steps as on
        // the server, year choice included.
        if (r.code == 109 || r.code == 110 || (r.code >= 116 && r.code <= 120)) continue;
        resetLog();
        wmenu(r.code);
        EXPECT_EQ(events, r.steps) << r.code;
        EXPECT_TRUE(nothingOpen()) << r.code;
    }
}

TEST_F(DispatcherTest, PrinterOfTheRunIsTheOneChosenACancelKeepsIt) {
    QStringList set;
    appHooks().runPrinter = [] { return QStringLiteral("HP-Office"); };
    appHooks().setRunPrinter = [&](const QString& p) { set << p; };
    desktop().printers.answer = QStringLiteral("Canon-Supplies");
    chooseRunPrinter();
    // An empty optional stands for a cancelled chooser. The second call must then not reach
    // setRunPrinter, so the list keeps its single name.
    desktop().printers.answer.reset();
    chooseRunPrinter();
    EXPECT_EQ(set, QStringList{QStringLiteral("Canon-Supplies")});
}

// relogin re-reads the current login row from the shared file: what another machine wrote shows.
TEST(RowRereadTest, ReloginShowsWhatAnotherMachineWrote) {
    // Declared first and so destroyed last: the session and the other machine are gone before the
    // folder with their files is removed.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    Installation in = makeInstallation(tmp.path(), {65});
    addMachine(in, 2);
    OtherMachine other(in, 2);
    TestSession s;
    startSession(*s, in);
    usedata();
    // The reference is kept across relogin(), so the checks below also require that the same
    // cursor stays usable and on record 1.
    db::Cursor& login = s->work()[QStringLiteral("login")];
    ASSERT_EQ(login.recno(), 1);
    EXPECT_EQ(login.text(QStringLiteral("fullname")).trimmed(), QStringLiteral("ผู้ดูแลระบบ"));
    // Writes record 1, the row the session stands on, as machine 2. The old name was read just
    // before, so the new one can only come from the re-read.
    other.write(QStringLiteral("login"), 0, 1, {{QStringLiteral("fullname"), QStringLiteral("ครูพัสดุ")}});
    EXPECT_FALSE(relogin());
    EXPECT_EQ(login.recno(), 1);
    EXPECT_EQ(login.text(QStringLiteral("fullname")).trimmed(), QStringLiteral("ครูพัสดุ"));
    unusedata();
}

} // namespace
} // namespace mrv::test
