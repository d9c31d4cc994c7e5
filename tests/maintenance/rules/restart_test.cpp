// The restarts: the year settings of a restarted year against values worked out by hand, every table
// the reset leaves, the questions and messages, and the refusals that change nothing; the restart of
// every year with and without its boxes, and one stopped midway.
#include "maintenance/restart.h"

#include "cases/newcase.h"
#include "core/progress.h"
#include "data/address.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/chk101.h"
#include "data/group.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master3.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/typd32.h"
#include "db/codec.h"
#include "db/error.h"

#include "maintenance_fixture.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using db::Value;

// Fills the settings record of year 67 with values a restart has to treat in different ways: some
// are cleared, some computed anew and some kept. Each differs from what an empty record would
// hold, so both a missed reset and a lost school setting show.
class RestartTest : public MaintenanceTest {
protected:
    void SetUp() override {
        MaintenanceTest::SetUp();
        // Year 67 in use: its settings as a school leaves them, print settings saved.
        db::Database& db = *s->database();
        db.attach(db::Folder::Year, in.year(67), db::Use::Shared, 67);
        // y_select names the wrong year and nomaster stands at 3 on purpose; after the restart
        // they must read 67 and 0. The two print settings at the end hold short digit strings that
        // must give way to the default pattern.
        db.table(data::address(), 67)
            ->write(1, {{QStringLiteral("y_select"), QStringLiteral("66")},
                        {QStringLiteral("nomaster"), 3},
                        {QStringLiteral("sangkad1"), QStringLiteral("สำนักงานเขตพื้นที่การศึกษา")},
                        {QStringLiteral("sangkad2"), QStringLiteral("จังหวัด")},
                        {QStringLiteral("sangkad3"), QStringLiteral("เขต 1")},
                        {QStringLiteral("coderr"), QStringLiteral("บน")},
                        {QStringLiteral("idpasee"), QStringLiteral("0994000123456")},
                        {QStringLiteral("padmin1"), 2},
                        {QStringLiteral("admin2_1"), QStringLiteral("รักษาการในตำแหน่ง")},
                        {QStringLiteral("admin2_2"), QStringLiteral("ผู้อำนวยการ")},
                        {QStringLiteral("admin1"), QStringLiteral("นายเก่า ก่อนหน้า")},
                        {QStringLiteral("sadmin1"), QStringLiteral("นาย")},
                        {QStringLiteral("namengob2"), QStringLiteral("เงินรายได้")},
                        {QStringLiteral("p_out1"), QStringLiteral("สังกัดเดิม")},
                        {QStringLiteral("p_nob1"), QStringLiteral("3121")},
                        {QStringLiteral("p_f3_6b"), QStringLiteral("0000")}});
        // Leaves the year detached, as the base SetUp does; table() attaches it again when a test
        // reads it.
        db.detach(db::Folder::Year, 67);
    }
};

// Runs the one-year restart once and then checks its whole result: the messages, the settings
// record, the year's tables, the shared catalogue, the other years and the local work tables. At
// the end it creates a case, to show that the year can be used again and not only that it looks
// empty.
TEST_F(RestartTest, OneYearGetsEveryYearSettingAsWorkedByHandAndTheNextCaseIsNumberOne) {
    const TreeContent before = dataContent(in.data);
    s->y_sele = QStringLiteral("67");
    // Two answers for three messages: the last one only reports and offers nothing but OK.
    ok(2);
    maintenance::newdataone();

    const QString question = QStringLiteral(
        "โปรแกรมจะลบข้อมูลในโปรแกรม  เฉพาะปีงบประมาณ 67 ออกหมด เพื่อเริ่มต้นใหม่ ไม่สามารถเรียกข้อมูลที่ถูกลบกลับคืนได้ "
        "เลือก Ok ลบข้อมูลเริ่มต้นใหม่ เลือก Cancle ออกไปสำรองข้อมูลในโปรแกรมไปที่อื่นก่อน");
    const QString title = QStringLiteral("เริ่มต้นโปรแกรมใหม่ เฉพาะปีงบประมาณ 67");
    ASSERT_EQ(shown().size(), 3u);
    // The default button is the second, Cancel, so pressing Enter without reading deletes nothing.
    // The same holds for the repeated question below.
    EXPECT_TRUE(isMessage(shown()[0], {.text = QStringLiteral("        ") + question,
                                       .title = title,
                                       .icon = Icon::Question,
                                       .buttons = Buttons::OkCancel,
                                       .defaultButton = 2}));
    EXPECT_TRUE(isMessage(shown()[1], {.text = QStringLiteral("        ถามอีกครั้ง ! ") + question,
                                       .title = title,
                                       .icon = Icon::Question,
                                       .buttons = Buttons::OkCancel,
                                       .defaultButton = 2}));
    EXPECT_TRUE(isMessage(shown()[2], {.text = QStringLiteral("การเริ่มต้นโปรแกรมใหม่ ปีงบประมาณ 67 เสร็จสมบูรณ์"),
                                       .title = QStringLiteral("เฉพาะปีงบประมาณ 67"),
                                       .icon = Icon::Exclamation,
                                       .buttons = Buttons::Ok}));

    // The year settings, worked out for 67 (Buddhist 2567: 1 October 2023 to 30 September 2024).
    const QString ones = QStringLiteral("2") + QString(39, QLatin1Char('1'));
    // Worked out by hand and not with the program's own functions, so an error there can't confirm
    // itself. For year 67: 2567 - 543 = 2024, and the fiscal year begins in October of the year
    // before, 2023.
    std::vector<std::pair<const char*, Value>> expected = {
        {"yearngob", 2567},
        {"y_select", "67"},
        {"dayall1", QDate(2023, 10, 1)},
        {"dayall2", QDate(2024, 9, 30)},
        {"d_start", QDate(2023, 10, 1)},
        {"nomaster", 0},
        {"y_bokoso", 2567},
        {"namengob1", "เงินงบประมาณ"},
        {"namengob2", ""},
        {"namengob10", ""},
        {"sadmin1", ""},
        {"sadmin3", ""},
        {"sadmin5", ""},
        {"snhmoney", ""},
        {"snhpasdo", ""},
        {"admin1", ""},
        {"admin2", "ผู้อำนวยการโรงเรียนบ้านนา"},
        {"admin3", ""},
        {"admin4", "รองผู้อำนวยการโรงเรียนบ้านนา"},
        {"admin5", ""},
        {"admin6", "หัวหน้างานจัดสรรงบประมาณ"},
        {"npasdo", ""},
        {"nhpasdo", ""},
        {"nhmoney", ""},
        {"p_out1", ""},
        {"p_out2", "กอง/ฝ่าย"},
        {"p_out3", "ผู้สั่งจ่าย"},
        {"p_f3_6b", QString(40, QLatin1Char('1'))},
        // kept: the school's own settings
        {"sangkad1", "สำนักงานเขตพื้นที่การศึกษา"},
        {"sangkad2", "จังหวัด"},
        {"sangkad3", "เขต 1"},
        {"coderr", "บน"},
        {"idpasee", "0994000123456"},
        {"padmin1", 2},
        {"admin2_1", "รักษาการในตำแหน่ง"},
        {"admin2_2", "ผู้อำนวยการ"},
        {"pasee", Decimal("7.00")},
    };
    // Ten characters each: five blanks, a 0 and the year 2567.
    for (const char* f :
         {"runchkin", "runchkout", "runnonote", "runnoorbuy", "runnoanu", "runnosab", "runnojay"})
        expected.emplace_back(f, QStringLiteral("     02567"));
    int printFields = 0;
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(name);
        Value got = at(data::address(), 67, 1, name);
        // Text comes back padded to its field width, so the blanks at the end are cut. Those at
        // the start must stay, because the running numbers begin with five of them; textAt() would
        // cut both.
        if (got.isText()) got = db::rtrimmed(got.toText());
        EXPECT_EQ(got.debugString(), value.debugString());
    }
    for (const QString& f : data::addressPrintSettings()) {
        if (f == QStringLiteral("p_f3_6b")) continue;
        ++printFields;
        EXPECT_EQ(field(table(data::address(), 67), 1, f).toText(), ones) << f.toStdString();
    }
    // Guards the loop above, which would pass without checking anything if the list of print
    // settings were empty.
    EXPECT_EQ(printFields, 42);

    // The year's tables.
    for (const db::TableDef* t : {&data::master1(), &data::master2(), &data::master3(), &data::sub(),
                                  &data::lisub(), &data::lichkout()})
        EXPECT_EQ(table(*t, 67).reccount(), 0) << t->name().toStdString();
    // These two keep a single row that is deleted twice over: by the record's own mark and by a
    // "*" in the del column. The count includes deleted records, so 1 is right here.
    for (const db::TableDef* t : {&data::typd12(), &data::typd32()}) {
        ASSERT_EQ(table(*t, 67).reccount(), 1);
        EXPECT_TRUE(table(*t, 67).isDeleted(1));
        EXPECT_EQ(textAt(*t, 67, 1, "del"), QStringLiteral("*"));
    }
    // Both get one live starting row for the central budget.
    for (const db::TableDef* t : {&data::bokoso(), &data::boko()}) {
        ASSERT_EQ(table(*t, 67).reccount(), 1);
        EXPECT_EQ(textAt(*t, 67, 1, "get"), QStringLiteral("#"));
        EXPECT_EQ(textAt(*t, 67, 1, "part"), QStringLiteral("งบกลาง"));
    }
    EXPECT_EQ(textAt(data::boko(), 67, 1, "krongkan"), QStringLiteral("งบกลาง"));
    // Personnel trimmed to its first six records, the one deleted among them gone.
    ASSERT_EQ(table(data::namebu(), 67).reccount(), 5);
    // From eight people the records 1 to 6 are kept and record 3, deleted in populate(), drops
    // out. That leaves 1, 2, 4, 5 and 6, so record 3 now holds person 4 and record 5 holds person
    // 6.
    EXPECT_EQ(textAt(data::namebu(), 67, 3, "name"), QStringLiteral("บุคคล 4"));
    EXPECT_EQ(textAt(data::namebu(), 67, 5, "name"), QStringLiteral("บุคคล 6"));
    // The first officer, deleted before, is the one left and live.
    ASSERT_EQ(table(data::namepas(), 67).reccount(), 1);
    EXPECT_FALSE(table(data::namepas(), 67).isDeleted(1));
    EXPECT_EQ(textAt(data::namepas(), 67, 1, "name"), QStringLiteral("เจ้าหน้าที่ 1"));
    // group follows kgroup row by row (departments 1, 2, 4).
    ASSERT_EQ(table(data::group(), 67).reccount(), 3);
    // populate() gave the year only groups 1 and 2; the third row is new and takes the id 4 of the
    // third department, not its position.
    EXPECT_EQ(at(data::group(), 67, 3, "recno_id"), Value(4));
    EXPECT_EQ(textAt(data::group(), 67, 2, "admin"), QStringLiteral("หัวหน้า 2")); // officers stay
    // The year's own columns of the catalogue, every row; the other years and the prices stay.
    for (qint64 r = 1; r <= 4; ++r) {
        // The columns held 5 and 3.50 for year 67 and 2.50 for year 66; only those of 67 go to 0.
        EXPECT_EQ(at(data::typd11(), 0, r, "n_high67"), Value(0));
        EXPECT_EQ(at(data::typd11(), 0, r, "konglear67"), Value(0));
        EXPECT_EQ(at(data::typd11(), 0, r, "konglear66"), Value(Decimal("2.50")));
        EXPECT_EQ(textAt(data::typd11(), 0, r, "pklang67"), QStringLiteral("ราคา 67"));
        // pagestar67 goes from 9 to 1. numstart66 keeps its 4, as it belongs to a year that wasn't
        // restarted.
        EXPECT_EQ(at(data::typd31(), 0, r, "pagestar67"), Value(1));
        EXPECT_EQ(at(data::typd31(), 0, r, "numstart67"), Value(1));
        EXPECT_EQ(at(data::typd31(), 0, r, "numstart66"), Value(4));
    }
    // Every other year as it was.
    const TreeContent after = dataContent(in.data);
    // The empty place is the main data file, which changes rightly because the catalogue columns
    // checked above are in it.
    for (const auto& [place, content] : before)
        if (place != QStringLiteral("DATA67") && !place.isEmpty()) {
            EXPECT_EQ(after.at(place), content) << place.toStdString();
        }
    // This machine's scratch copies: one blank row each, marked deleted.
    for (const db::TableDef* t : localWorkTables()) {
        ASSERT_EQ(table(*t).reccount(), 1) << t->name().toStdString();
        EXPECT_TRUE(table(*t).isDeleted(1));
    }
    // Back in shared use, and the year's next case is case 1.
    EXPECT_EQ(s->database()->useOf(db::Folder::Data), db::Use::Shared);
    // The year has to be open before expectedId() is asked for the next number. The date, 1
    // November 2023, lies within fiscal year 2567.
    usedata();
    openYear(QStringLiteral("67"));
    const cases::CreateResult made = cases::createCase({cases::Kind::Requisition, {}, {}, {}, {}},
                                                       cases::expectedId(), QDate(2023, 11, 1));
    EXPECT_EQ(made.outcome, cases::CreateOutcome::Created);
    EXPECT_EQ(made.id, 1);
    unusedata();
}

// Three ways to a refusal, run one after another in the same session. Each round therefore clears
// the messages, replaces the answers and removes the login mark it set, or the next would start
// from the wrong state.
TEST_F(RestartTest, EndsWithNothingChangedWhenRefused) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        bool otherAtWork;
        // How many messages appear in all, questions included. It also shows how far the restart
        // got: the check for other accounts comes after both questions, so that case shows three.
        size_t messages;
    };
    const std::vector<Case> cases = {
        {"cancel at the first question", {Answer::Cancel}, false, 1},
        {"cancel at the second", {Answer::Ok, Answer::Cancel}, false, 2},
        {"another account logged in", {Answer::Ok, Answer::Ok}, true, 3},
    };
    s->y_sele = QStringLiteral("67");
    const TreeContent before = dataContent(in.data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown().clear();
        // Replaces the queue and doesn't add to it, so an answer left over from one round can't
        // reach the next.
        s.desktop.messages.answers.assign(c.answers.begin(), c.answers.end());
        if (c.otherAtWork) markAtWork(2, QStringLiteral("PC2"));
        maintenance::newdataone();
        EXPECT_EQ(shown().size(), c.messages);
        if (c.otherAtWork) {
            EXPECT_TRUE(isMessage(shown().back(), {.icon = Icon::Stop}));
            EXPECT_TRUE(shown().back().text.contains(QStringLiteral("USER1 (เครื่อง PC2")));
            s->database()->table(data::login())->write(2, {{QStringLiteral("nowuse"), QString()}});
        }
        const TreeContent after = dataContent(in.data);
        // Only the year folders are compared here; the main data file is left out.
        for (const auto& [place, content] : before)
            if (!place.isEmpty()) {
                EXPECT_EQ(after.at(place), content) << place.toStdString();
            }
    }
}

// Here nobody is marked as logged in, but a second machine holds the data open in shared use. The
// refusal comes from the database as an error when exclusive use is asked for, and not as a
// message.
TEST_F(RestartTest, AnotherMachineWithTheDataOpenStopsItBeforeAnyChange) {
    const TreeContent before = dataContent(in.data);
    const QString other = addMachine(in, 2);
    // Stays open to the end of the test, so the data is still in use while the result is compared.
    db::Database workstation(other);
    workstation.attach(db::Folder::Data, in.data, db::Use::Shared);
    s->y_sele = QStringLiteral("67");
    ok(2);
    try {
        maintenance::newdataone();
        // Reached only when the restart raises no error; without this line the test would pass in
        // that case.
        ADD_FAILURE() << "no refusal";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.condition(), db::condition::kExclusiveRefused);
    }
    // Compares the main data file as well, unlike the test above: a restart that fails to get
    // exclusive use must leave every file as it was.
    EXPECT_TRUE(sameContent(dataContent(in.data), before));
    // The session must be back in shared use after the failed attempt, not left without the data
    // folder.
    EXPECT_EQ(s->database()->useOf(db::Folder::Data), db::Use::Shared);
}

// With no box ticked each year is emptied, but departments, people, shops and the catalogue keep
// their rows. Only the per-year columns of the catalogue are reset.
TEST_F(RestartTest, AllYearsWithoutBoxesResetsEveryYearAndKeepsTheMasterData) {
    ok(2);
    EXPECT_TRUE(maintenance::restartAll({}));
    EXPECT_TRUE(isMessage(shown().back(), {.text = QStringLiteral("การเริ่มต้นโปรแกรมใหม่ ทุกปีงบประมาณ เสร็จสมบูรณ์"),
                                           .title = QStringLiteral("ทุกปีงบประมาณ"),
                                           .icon = Icon::Exclamation}));
    // The first year, one with data and the last, so a loop that stops short at either end is
    // noticed.
    for (int yy : {60, 67, 99}) {
        SCOPED_TRACE(yy);
        EXPECT_EQ(textAt(data::address(), yy, 1, "y_select"), twoDigitYear(yy));
        EXPECT_EQ(table(data::master1(), yy).reccount(), 0);
        EXPECT_EQ(table(data::boko(), yy).reccount(), 1);
    }
    // All eight records remain, the deleted one included; the one-year restart would leave five.
    EXPECT_EQ(table(data::namebu(), 67).reccount(), 8); // unlike the one-year restart
    EXPECT_EQ(table(data::namepas(), 67).reccount(), 3);
    // Year 66 had two groups and now has three, so the groups follow the departments even when the
    // departments box isn't ticked.
    EXPECT_EQ(table(data::group(), 66).reccount(), 3);
    EXPECT_EQ(table(data::kgroup()).reccount(), 3);
    EXPECT_EQ(table(data::ran()).reccount(), 2);
    EXPECT_EQ(table(data::sinka()).reccount(), 2);
    EXPECT_EQ(table(data::typd11()).reccount(), 4);
    EXPECT_EQ(table(data::typd3()).reccount(), 4);
    // Held 2.50 before. The one-year restart of 67 leaves this column alone, while here the
    // columns of the other years are reset too.
    EXPECT_EQ(at(data::typd11(), 0, 2, "konglear66"), Value(0));
    EXPECT_EQ(textAt(data::typd11(), 0, 2, "pklang67"), QStringLiteral("ราคา 67"));
    EXPECT_EQ(at(data::typd31(), 0, 2, "numstart66"), Value(1));
    // Both tables end with one row, but this one is live and the one in chk101 is marked deleted.
    ASSERT_EQ(table(data::subsum()).reccount(), 1);
    EXPECT_FALSE(table(data::subsum()).isDeleted(1));
    ASSERT_EQ(table(data::chk101()).reccount(), 1);
    EXPECT_TRUE(table(data::chk101()).isDeleted(1));
    EXPECT_EQ(textAt(data::chk101(), 0, 1, "del"), QStringLiteral("*"));
}

// Each box cuts its own master table, so every count here is smaller than in the test without
// boxes. Tables shared by all years are read without a year, people and officers from year 67.
TEST_F(RestartTest, AllYearsWithEveryBoxCutsTheMasterDataToItsStartingRows) {
    ok(2);
    maintenance::RestartChoices all;
    all.departments = all.personnel = all.shops = all.goods = all.consumables = all.officers = all.durables =
        true;
    EXPECT_TRUE(maintenance::restartAll(all));
    // Three departments become one, and the year's groups shrink with them; the officer's name in
    // the row that stays is kept.
    EXPECT_EQ(table(data::kgroup()).reccount(), 1);
    ASSERT_EQ(table(data::group(), 67).reccount(), 1);
    EXPECT_EQ(textAt(data::group(), 67, 1, "admin"), QStringLiteral("หัวหน้า 1"));
    // Six records here, not five as after the one-year restart: this box leaves six starting rows.
    // The first carries a title built from the school's name, and the sixth has its number as the
    // bar code, padded to six digits.
    ASSERT_EQ(table(data::namebu(), 67).reccount(), 6);
    EXPECT_EQ(textAt(data::namebu(), 67, 1, "point"), QStringLiteral("ผู้อำนวยการโรงเรียนบ้านนา"));
    EXPECT_EQ(textAt(data::namebu(), 67, 6, "bar"), QStringLiteral("000006"));
    ASSERT_EQ(table(data::namepas(), 67).reccount(), 1);
    EXPECT_FALSE(table(data::namepas(), 67).isDeleted(1));
    // The first shop was soft-deleted: it is the one left, live.
    ASSERT_EQ(table(data::ran()).reccount(), 1);
    EXPECT_FALSE(table(data::ran()).isDeleted(1));
    EXPECT_EQ(textAt(data::ran(), 0, 1, "del"), QString());
    EXPECT_EQ(table(data::sinka()).reccount(), 1);
    // One type, its first kind, and the kind of a type nobody lists.
    ASSERT_EQ(table(data::typd1()).reccount(), 1);
    // Of the four kinds, rows 1 and 4 stay. The second of type 00001 goes because only the first
    // is kept, and the one of 00002 goes along with its type.
    ASSERT_EQ(table(data::typd11()).reccount(), 2);
    EXPECT_EQ(textAt(data::typd11(), 0, 1, "typepd1"), QStringLiteral("00001"));
    EXPECT_EQ(textAt(data::typd11(), 0, 2, "typepd1"), QStringLiteral("00009"));
    // The fixed durable types and kinds, the kinds' prices kept.
    ASSERT_EQ(table(data::typd3()).reccount(), 2);
    EXPECT_EQ(textAt(data::typd3(), 0, 2, "typepd3"), QStringLiteral("อาคาร/สิ่งปลูกสร้าง"));
    ASSERT_EQ(table(data::typd31()).reccount(), 3);
    EXPECT_EQ(textAt(data::typd31(), 0, 3, "bar"), QStringLiteral("3000020000002"));
    EXPECT_EQ(textAt(data::typd31(), 0, 3, "n_chanit"), QStringLiteral("สิ่งปลูกสร้าง"));
    EXPECT_EQ(textAt(data::typd31(), 0, 1, "get1"), QStringLiteral("#"));
    // populate() numbers the price texts from 0, so the third row holds 2. Its name and bar code
    // are set anew while the price text stays.
    EXPECT_EQ(textAt(data::typd31(), 0, 3, "pklang67"), QStringLiteral("ราคา 2"));
}

// A wait window whose user stops the work after a few steps.
class StopAfter : public ProgressDisplay {
public:
    explicit StopAfter(int steps) : steps_(steps) {}
    // Returning false asks the work to stop. With 5 steps the calls with done from 0 to 4 go on
    // and the one with 5 stops, which leaves five years finished.
    bool update(qint64 done, qint64) override { return done < steps_; }

private:
    int steps_;
};

// Stops the restart of all years between two years. The years done so far stay reset, the rest are
// untouched, and the closing message must tell the user exactly that.
TEST_F(RestartTest, AllYearsStoppedMidwaySaysWhatWasResetAndNeverThatItFinished) {
    // The display is set for the whole program and not for this session, so it is put back right
    // after the call; otherwise later tests would be stopped as well.
    setProgressDisplay([](const QString&) { return std::make_unique<StopAfter>(5); });
    ok(2);
    // The departments box is ticked on purpose: that the three departments are still there at the
    // end shows the stop came before the master data was cut.
    const bool closed = maintenance::restartAll({.departments = true});
    setProgressDisplay({});
    // The result is true although the work was stopped, so it can't be read as a sign that all
    // years were reset; only the message tells the two apart.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(isMessage(shown().back(), {.icon = Icon::Exclamation}));
    EXPECT_TRUE(shown().back().text.contains(QStringLiteral("ปีงบประมาณ 60 ถึง 64 เริ่มต้นใหม่แล้ว")));
    EXPECT_FALSE(shown().back().text.contains(QStringLiteral("เสร็จสมบูรณ์")));
    // The border between done and not done: 64 is the fifth year from 60 and has its settings,
    // while 65 still has none and 66 keeps its three cases.
    EXPECT_EQ(textAt(data::address(), 64, 1, "y_select"), QStringLiteral("64"));
    EXPECT_EQ(textAt(data::address(), 65, 1, "y_select"), QString());
    EXPECT_EQ(table(data::master1(), 66).reccount(), 3);
    EXPECT_EQ(table(data::kgroup()).reccount(), 3); // the master data is cut only after every year
}

} // namespace
} // namespace mrv::test
