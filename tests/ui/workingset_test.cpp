// The working set of a menu entry: usedata, the year chooser and unusedata.
#include "core/version.h"
#include "core/workdata.h"
#include "data/master1.h"
#include "ui/fyngob.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// Checks the life cycle of a working set against a temporary installation holding years 64 and 65.
// Tests start a session, call usedata for the shared tables, pick a year through the modal chooser
// or directly with openYear, and end with unusedata, which closes the aliases and lets the year
// folder go. The session carries the state between these steps: y_sele, dta(4), the attached
// folders and the open cursors. The hooks set in SetUp record captions and count background calls,
// so a test can see what the program announced.
class WorkingSetTest : public ::testing::Test {
protected:
    // Only years 64 and 65 are given to makeInstallation, so tests that open a year keep to these
    // two; the chooser's buttons for other years serve only to read labels or receive keys.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {64, 65});
        s->hooks.setCaption = [this](const QString& c) { captions.push_back(c); };
        s->hooks.newBackground = [this] { ++backgrounds; };
    }

    // Runs the year chooser and, once it shows, does `act` on it.
    static bool choose(const std::function<void(fyngob&)>& act) {
        // Queued before chooseYear is called, because that call blocks in the dialog's own event
        // loop; the zero timer fires inside that loop, when the chooser is the active modal
        // widget. The action is captured by value, so the callback holds its own copy.
        QTimer::singleShot(0, [act] {
            auto* f = qobject_cast<fyngob*>(QApplication::activeModalWidget());
            if (!f) {
                ADD_FAILURE() << "the year chooser is not showing";
                return;
            }
            act(*f);
        });
        return chooseYear();
    }
    static bool chooseYearButton(int yy) {
        return choose([yy](fyngob& f) { f.yearButton(yy)->click(); });
    }

    db::Cursor& work(const char* alias) { return s->work()[QString::fromLatin1(alias)]; }
    // Goes through the year tables by alias in the work area, so it tells whether cursors are
    // open; yearAttached asks separately about the folder, which has to be let go as well.
    bool anyYearTableOpen() {
        for (const db::TableDef* t : data::yearFolderTables())
            if (s->work().isOpen(t->name())) return true;
        return false;
    }
    bool yearAttached(int yy) { return s->database()->isAttached(db::Folder::Year, yy); }

    // Declared before the session and so destroyed after it: members go in reverse order, and the
    // folder is removed only once the session is gone.
    QTemporaryDir tmp;
    TestSession s;
    Installation in;
    std::vector<QString> captions;
    int backgrounds = 0;
};

TEST_F(WorkingSetTest, ChooserShowsTheFortyYearsWithTheirRanges) {
    s->name_menu = QStringLiteral("ทะเบียนคุมทรัพย์สิน");
    fyngob f;
    EXPECT_TRUE(f.windowTitle().isEmpty());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    QStringList labels;
    for (QLabel* l : f.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("เลือกปีงบประมาณทำงาน [ ทะเบียนคุมทรัพย์สิน ]")));
    EXPECT_TRUE(labels.contains(QStringLiteral("คลิกเลือกปีงบประมาณที่ต้องการ")));
    // Forty years, 60 to 99, plus the cancel button: 99 - 60 + 1 + 1 = 41.
    EXPECT_EQ(f.findChildren<QPushButton*>().size(), 41);
    EXPECT_EQ(f.yearButton(60)->text(), QStringLiteral("60"));
    // Year 60 is the exception: it starts on 23 สค of its own year. The others start on 1 ตค of
    // the year before, so 65 runs from 1 ตค 64 to 30 กย 65.
    EXPECT_EQ(f.yearButton(60)->toolTip(), QStringLiteral("23 สค 60 - 30 กย 60"));
    EXPECT_EQ(f.yearButton(61)->toolTip(), QStringLiteral("1 ตค 60 - 30 กย 61"));
    EXPECT_EQ(f.yearButton(65)->toolTip(), QStringLiteral("1 ตค 64 - 30 กย 65"));
    EXPECT_EQ(f.yearButton(99)->text(), QStringLiteral("99"));
    EXPECT_EQ(f.yearButton(99)->toolTip(), QStringLiteral("1 ตค 98 - 30 กย 99"));
    EXPECT_EQ(f.cancelButton()->text(), QStringLiteral("ยกเลิก Esc"));
}

TEST_F(WorkingSetTest, FirstChoiceInitialisesTheYearRowAndLaterChoicesKeepItsEdits) {
    startSession(*s, in, 1, /*userRecno*/ 2);
    // A lock left behind by the machine is given up when the entry begins.
    s->database()->table(data::kaddress())->lockRecord(1, db::Wait::FailAtOnce);
    usedata();
    EXPECT_EQ(backgrounds, 1);
    EXPECT_FALSE(s->database()->table(data::kaddress())->holdsAny());
    EXPECT_EQ(work("login").order(), QStringLiteral("loginnd"));
    // The user's record passed to startSession; the cursor has to stand on it even with the order
    // loginnd set.
    EXPECT_EQ(work("login").recno(), 2);
    EXPECT_EQ(work("login").text(QStringLiteral("cusername")).trimmed(), QStringLiteral("USER1"));
    for (const char* alias :
         {"kaddress", "kgroup", "prtemp1", "ran", "typd1", "typd11", "typd3", "typd31", "tpd1tmp", "tpd11tmp",
          "tpd12tmp", "tpd3tmp", "tpd31tmp", "tpd32tmp", "sinka", "subsum", "da"})
        EXPECT_TRUE(s->work().isOpen(QString::fromLatin1(alias))) << alias;
    // usedata opens the shared tables alone; the year's tables wait for a choice, so that
    // cancelling has nothing of a year to undo.
    EXPECT_FALSE(anyYearTableOpen());

    ASSERT_TRUE(chooseYearButton(65));
    EXPECT_EQ(s->y_sele, QStringLiteral("65"));
    // The chosen year is kept twice, as text in y_sele and as a number in dta(4).
    EXPECT_EQ(s->dta(4), db::Value(65));
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), QStringLiteral("Marovin พรบ.60 V4.04.1 ปีงบประมาณ 65"));
    for (const db::TableDef* t : data::yearFolderTables()) {
        ASSERT_TRUE(s->work().isOpen(t->name())) << t->name().toStdString();
        EXPECT_EQ(s->work()[t->name()].table().year(), 65);
    }
    EXPECT_EQ(work("boko").order(), QStringLiteral("bokond1"));
    db::Cursor& address = work("address");
    EXPECT_FALSE(address.table().holdsAny()); // the row's lock is given back
    EXPECT_EQ(address.text(QStringLiteral("y_select")), QStringLiteral("65"));
    // The full Buddhist year, 2500 + 65, written when the row is initialised.
    EXPECT_EQ(address.number(QStringLiteral("yearngob")), Decimal(2565));
    EXPECT_EQ(address.number(QStringLiteral("pasee")), Decimal("7.00")); // the shipped rate stays

    // The user edits the year's settings; a later choice of the same year keeps them.
    address.replace({{QStringLiteral("admin2"), QStringLiteral("ผู้อำนวยการโรงเรียนอื่น")},
                     {QStringLiteral("nomaster"), 5},
                     {QStringLiteral("p_nob1"), QStringLiteral("31")}});
    unusedata();
    EXPECT_EQ(captions.back(), programCaption());
    EXPECT_EQ(backgrounds, 2);
    EXPECT_TRUE(s->work().aliases().empty());
    EXPECT_FALSE(yearAttached(65));

    usedata();
    ASSERT_TRUE(chooseYearButton(65));
    // Fetched anew, since unusedata closed every alias and the earlier reference belonged to the
    // closed set. The row already carries y_select 65, so this second choice leaves the edits
    // alone.
    db::Cursor& again = work("address");
    EXPECT_EQ(again.text(QStringLiteral("admin2")).trimmed(), QStringLiteral("ผู้อำนวยการโรงเรียนอื่น"));
    EXPECT_EQ(again.number(QStringLiteral("nomaster")), Decimal(5));
    EXPECT_EQ(again.text(QStringLiteral("p_nob1")).trimmed(), QStringLiteral("31"));
    unusedata();
}

TEST_F(WorkingSetTest, EscOpensNothing) {
    startSession(*s, in);
    // Values from before the chooser, set so that a cancel which cleared or overwrote them would
    // show.
    s->y_sele = QStringLiteral("64");
    s->dta(4) = QStringLiteral("scratch");
    usedata();
    // The key goes to a year button, not to the cancel button, so Esc has to work wherever the
    // focus is and must not choose year 70.
    EXPECT_FALSE(choose([](fyngob& f) { QTest::keyClick(f.yearButton(70), Qt::Key_Escape); }));
    EXPECT_EQ(s->y_sele, QStringLiteral("64"));
    EXPECT_EQ(s->dta(4), db::Value(QStringLiteral("scratch")));
    EXPECT_TRUE(captions.empty());
    EXPECT_FALSE(anyYearTableOpen());
    EXPECT_FALSE(yearAttached(64));
    EXPECT_FALSE(yearAttached(65));
    unusedata();

    // Nothing was initialised either.
    s->database()->attach(db::Folder::Year, in.year(65), db::Use::Shared, 65);
    EXPECT_EQ(s->database()->table(data::address(), 65)->readField(1, 1), db::Value(QStringLiteral("  ")));
}

TEST_F(WorkingSetTest, TwoEntriesOnDifferentYearsEachSeeOnlyTheirOwnYear) {
    startSession(*s, in);
    usedata();
    ASSERT_TRUE(chooseYearButton(64));
    // One record in year 64 is the marker: the count must be 0 in year 65 and 1 again on return to
    // 64.
    work("master1").append({{QStringLiteral("idno"), 1}, {QStringLiteral("typebj"), QStringLiteral("จัดซื้อ")}});
    EXPECT_EQ(work("address").number(QStringLiteral("yearngob")), Decimal(2564));
    unusedata();

    usedata();
    ASSERT_TRUE(chooseYearButton(65));
    EXPECT_EQ(captions.back(), yearCaption(QStringLiteral("65")));
    EXPECT_FALSE(yearAttached(64));
    EXPECT_EQ(work("master1").reccount(), 0);
    EXPECT_EQ(work("address").number(QStringLiteral("yearngob")), Decimal(2565));

    // Opening another year without closing the entry lets the first year go as well.
    openYear(QStringLiteral("64"));
    EXPECT_FALSE(yearAttached(65));
    EXPECT_EQ(work("master1").reccount(), 1);
    EXPECT_EQ(work("address").number(QStringLiteral("yearngob")), Decimal(2564));
    EXPECT_EQ(s->y_sele, QStringLiteral("64"));
    unusedata();
    EXPECT_FALSE(yearAttached(64));
    EXPECT_EQ(s->y_sele, QStringLiteral("64")); // kept after the entry for pack and restart
}

TEST_F(WorkingSetTest, YearOpenedOnTwoMachinesAtOnceIsInitialisedOnce) {
    addMachine(in, 2);
    OtherMachine other(in, 2);
    // The other machine holds the settings row while it initialises the year and its user edits it.
    ASSERT_TRUE(other.lock(QStringLiteral("address"), 65, 1));
    startSession(*s, in);
    usedata();
    int steps = 0;
    s->database()->setWaitStep([&] {
        // The step may be called repeatedly during a wait; only the first call writes and unlocks.
        // The write comes before the unlock, so this machine finds y_select already filled when it
        // gets the row.
        if (steps++ > 0) return;
        other.write(QStringLiteral("address"), 65, 1,
                    {{QStringLiteral("y_select"), QStringLiteral("65")},
                     {QStringLiteral("admin2"), QStringLiteral("ผู้อำนวยการคนใหม่")}});
        other.unlock(QStringLiteral("address"), 65, 1);
    });
    openYear(QStringLiteral("65"));
    EXPECT_GE(steps, 1); // this machine waited for the row
    EXPECT_EQ(work("address").text(QStringLiteral("admin2")).trimmed(), QStringLiteral("ผู้อำนวยการคนใหม่"));
    // The other machine left yearngob unwritten, which makes it the telltale: a second
    // initialisation would have set it to 2565.
    EXPECT_EQ(work("address").number(QStringLiteral("yearngob")), Decimal(0)); // not initialised again
    unusedata();
}

} // namespace
} // namespace mrv::test
