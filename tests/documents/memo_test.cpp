// The purchase request memo up to 100,000 baht through its model, and with it the rules every
// document form follows: defaults and what the save stores, the visited mark, the due-date cascade
// against the days loaded, the arrangement, the posting's fields, pickers accepted and cancelled, a
// refused lock, the print slots, the stored print settings, the link lists and the value dialog.
#include "docfixture.h"

#include "core/thaitext.h"
#include "data/da.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

class MemoTest : public DocumentTest {
protected:
    // Opens f2nob1 unless a test names another form. The model comes back by reference, and
    // saveAll takes no argument, so a test calls saveAll right after the opening whose boxes it
    // wants stored.
    DocumentModel& openMemo(const DocumentDef& def = requests::f2nob1()) { return open(def); }
};

// Runs in two stages. First the boxes are checked against settings and receipt while the case is
// blank, then the save page stores what they show. After that the settings are changed and a
// second opening must show the stored values, which proves that a default gives way once its field
// is filled.
TEST_F(MemoTest, ABlankCaseShowsItsDefaultsTheSaveStoresThemAndTheyStayWhenTheSettingsChange) {
    start();
    // Three lines, so that the order1 default of 3 can be told apart from the options holding 1 or
    // 2.
    newCaseWithLines(Kind::Purchase, 3);
    // Signers not yet written, the department and requisitioner of a case made elsewhere.
    writeCaseFields({{QStringLiteral("idplace"), 0}, {QStringLiteral("idn_berg"), 0}});
    DocumentModel& m = openMemo();

    // The expected value is a db::Value, so one loop can compare text, numbers and dates alike.
    struct Shown {
        const char* box;
        db::Value value;
    };
    const QString office = kTestSchool + QStringLiteral(" ตำบลในเมือง อำเภอเมืองขอนแก่น จังหวัดขอนแก่น");
    // Texts are compared exactly, trailing blanks included, so each is padded to the width its box
    // keeps: 30 for a rank, 60 for a name, 70 for a position. A changed width fails here even when
    // the words are right.
    const Shown defaults[] = {
        {"office", padded(office, 200)},
        {"addressee", padded(kDirectorPosition, 70)}, // the creation's admin2
        {"order1", Decimal(3)},                       // the receipt's line count while order1 is 0
        {"officer_rank", padded(QStringLiteral("นางสาว"), 30)},
        {"officer_name", padded(kOfficer, 60)},
        {"head_rank", padded(QStringLiteral("นาง"), 30)},
        {"head_name", padded(kHeadOfficer, 60)},
        {"extra_rank", padded(QStringLiteral("นาย"), 30)},
        {"work1", padded(kAdmin3, 60)},
        {"extra_pos", padded(kAdmin4, 70)},
        {"director_rank", padded(QStringLiteral("ว่าที่ร้อยตรี"), 30)},
        {"director_name", padded(kDirector, 60)},
        {"director_pos1", padded(kDirectorPosition, 70)}, // the director in his own post
        {"director_pos2", padded(QString(), 70)},
        {"idplace", Decimal(3)}, // the first department
        {"place", padded(QStringLiteral("วิชาการ"), 15)},
        {"idn_berg", Decimal(12)}, // the first person
        {"berg_rank", padded(QStringLiteral("นาย"), 30)},
        {"nameberg", padded(kStaffName, 60)},
        {"pointer", padded(QStringLiteral("ครูชำนาญการ"), 60)},
        {"arrangement", Decimal(1)},
        {"buy_rent", Decimal(1)},
        {"mode", Decimal(2)},
        {"emblem", Decimal(1)},
        {"d_note", QDate(2024, 2, 4)},
    };
    // All the boxes are checked on the same line, so the trace is what names the failing one.
    for (const Shown& d : defaults) {
        SCOPED_TRACE(d.box);
        EXPECT_EQ(m.value(QString::fromLatin1(d.box)), d.value);
    }
    EXPECT_EQ(m.flagDigits(), QString(31, u'1'));
    // These follow from the defaults above: director_pos2 is blank, and arrangement 1 shows no
    // second inspector.
    EXPECT_FALSE(m.visible(QStringLiteral("director_pos2")));
    EXPECT_FALSE(m.visible(QStringLiteral("insp2_name")));
    EXPECT_FALSE(m.visible(QStringLiteral("A20")));
    EXPECT_EQ(m.caption(),
              QStringLiteral("[ ปีงบประมาณ 67 ] รายงานขอซื้อไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง) รหัสใบเสร็จ 1"));

    // Moving to page 2 is what saves. The storedSlice, storedText and field checks below would
    // read the blank case without this step.
    EXPECT_EQ(m.showPage(2), Outcome::Done);
    EXPECT_EQ(m.titleLine(), QStringLiteral("[ ปีงบประมาณ 67 ] รายงานขอซื้อไม่เกิน 1 แสนบาท (วิธีเฉพาะเจาะจง)"));
    EXPECT_EQ(storedSlice("nob_officer_name"), padded(kOfficer, 60));
    EXPECT_EQ(storedSlice("nob_officer_rank"), padded(QStringLiteral("นางสาว"), 30));
    EXPECT_EQ(storedSlice("nob_head_name"), padded(kHeadOfficer, 60));
    EXPECT_EQ(storedSlice("nob_extra_pos"), padded(kAdmin4, 70));
    // nob2 packs three values without separators: 60 characters of name, then 70 and 70 of
    // position, 200 in all. The second position keeps its 70 blanks, so the length stays fixed and
    // a value is found by its offset alone.
    EXPECT_EQ(storedText("nob2"), padded(kDirector, 60) + padded(kDirectorPosition, 70) + QString(70, u' '));
    EXPECT_EQ(storedSlice("berg_rank"), padded(QStringLiteral("นาย"), 30));
    EXPECT_EQ(field("order1"), db::Value(Decimal(3)));
    EXPECT_EQ(field("idplace"), db::Value(Decimal(3)));
    EXPECT_EQ(field("idn_berg"), db::Value(Decimal(12)));
    EXPECT_EQ(field("typekamkan"), db::Value(Decimal(1)));

    // The school names other signers and another supplies officer: what was stored shows.
    setAddress({{QStringLiteral("admin1"), QStringLiteral("นายใหม่ มาแทน")},
                {QStringLiteral("nhpasdo"), QStringLiteral("นางใหม่ หัวหน้า")},
                {QStringLiteral("admin3"), QStringLiteral("นายรอง คนใหม่")}});
    auto namepas = table(data::namepas());
    namepas->write(1, {{QStringLiteral("name"), QStringLiteral("นายเปลี่ยน คนใหม่")}});
    // The new name was written through a separate table handle, so the session's own cursor is
    // refreshed before the form opens again. Otherwise a stale cursor could still supply the old
    // officer, and the officer_name check would pass for the wrong reason.
    s->work()[QStringLiteral("namepas")].refresh();
    writeCaseFields({{QStringLiteral("order"), 7}}); // the stored count no longer follows the receipt
    DocumentModel& again = openMemo();
    EXPECT_EQ(again.textOf(QStringLiteral("director_name")), padded(kDirector, 60));
    EXPECT_EQ(again.textOf(QStringLiteral("head_name")), padded(kHeadOfficer, 60));
    EXPECT_EQ(again.textOf(QStringLiteral("work1")), padded(kAdmin3, 60));
    EXPECT_EQ(again.textOf(QStringLiteral("officer_name")), padded(kOfficer, 60));
    // The save left 3 in order1. As that is no longer 0, the 7 now in the receipt's count is not
    // taken.
    EXPECT_EQ(again.numberOf(QStringLiteral("order1")), Decimal(3));
}

// The stored nonote serves as the witness throughout: it is changed behind the form's back or
// compared before and after, so a save that should not have run shows up in the row and not only
// in the returned outcome.
TEST_F(MemoTest, TheVisitedMarkDecidesEachSaveAndEscStoresNothing) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = openMemo();
    ASSERT_TRUE(m.set(QStringLiteral("nonote"), QStringLiteral("ศธ 04002/15")));
    // Opening the form already counts as visiting a data page, so the first move to page 2 saves.
    EXPECT_EQ(m.showPage(2), Outcome::Done);
    EXPECT_EQ(storedText("nonote").trimmed(), QStringLiteral("ศธ 04002/15"));

    // The save page again without a data page in between: no save.
    writeCaseFields({{QStringLiteral("nonote"), QStringLiteral("อื่น")}});
    // The row now holds a text the form never had, while the box ends in 16. If the next step
    // saved, the row would end in 16 too.
    ASSERT_TRUE(m.set(QStringLiteral("nonote"), QStringLiteral("ศธ 04002/16")));
    EXPECT_EQ(m.showPage(2), Outcome::Nothing);
    EXPECT_EQ(storedText("nonote").trimmed(), QStringLiteral("อื่น"));
    // A data page, then the save page: stored again.
    EXPECT_EQ(m.showPage(1), Outcome::Done);
    // The number was not typed again. The edit made before the skipped save stayed in the box and
    // is stored now.
    EXPECT_EQ(m.showPage(2), Outcome::Done);
    EXPECT_EQ(storedText("nonote").trimmed(), QStringLiteral("ศธ 04002/16"));

    // Edits and Esc: the row as it was.
    const std::vector<db::Value> before = table(data::master1())->readRow(1);
    // Going back to a data page sets the mark again, so a save is due when the form closes.
    // Without this step the unchanged row would prove nothing about close.
    EXPECT_EQ(m.showPage(0), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("cause"), QStringLiteral("ใช้ในสำนักงาน")));
    ASSERT_TRUE(m.set(QStringLiteral("w_day"), Decimal(9)));
    // close drops the edits without asking, while requestClose, used in the refused-lock test, can
    // ask and save.
    m.close();
    EXPECT_TRUE(m.closed());
    EXPECT_EQ(m.showPage(2), Outcome::Nothing);
    // The whole row is compared, so a stray write to a field not edited here is caught as well.
    EXPECT_EQ(table(data::master1())->readRow(1), before);
}

// Each case gives the stored days, the days typed, a memo date and an order date. When the days
// differ, three date fields become the memo date plus the days, and the text slice buy_due_date
// becomes the order date plus the days. When they do not, all four keep their old values.
TEST_F(MemoTest, TheDueDateCascadeRunsWhenTheDaysDifferFromWhatTheFormLoaded) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // This date lies before the memo and order dates of all the cases, so a due date that was left
    // alone cannot be mistaken for a computed one.
    const QDate earlier(2023, 12, 1);
    struct Case {
        const char* what;
        int stored, typed;
        QDate memo, order;
        bool runs;
        QDate due;
        const char* dueText;
    };
    // In the first case 10 January plus 20 days is 30 January for the date fields, and 15 January
    // plus 20 is 4 February for the slice, written 04/02/24. In the third, zero days still count
    // as a change from 15, so the dates fall on 1 March and 5 March themselves.
    const Case cases[] = {
        {"0 to 20: the order's due date from the order date", 0, 20, QDate(2024, 1, 10), QDate(2024, 1, 15),
         true, QDate(2024, 1, 30), "04/02/24"},
        {"15 to 30", 15, 30, QDate(2024, 3, 1), QDate(2024, 3, 5), true, QDate(2024, 3, 31), "04/04/24"},
        {"15 to 0: the memo date itself", 15, 0, QDate(2024, 3, 1), QDate(2024, 3, 5), true,
         QDate(2024, 3, 1), "05/03/24"},
        {"unchanged days, a new memo date: nothing", 15, 15, QDate(2024, 4, 1), QDate(2024, 3, 5), false,
         earlier, "01/12/23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous pass has stored its own days and dates, so each case resets them before the
        // form opens. The order matters: the days the form loads at opening are what the typed
        // days are measured against.
        writeCaseFields({{QStringLiteral("w_day"), c.stored},
                         {QStringLiteral("n_dmob"), c.stored},
                         {QStringLiteral("daysb1"), c.order},
                         {QStringLiteral("d_anu1"), earlier},
                         {QStringLiteral("daymob"), earlier},
                         {QStringLiteral("d_song"), earlier}});
        writeSlices({{"buy_due_date", QStringLiteral("01/12/23")}});
        DocumentModel& m = openMemo();
        ASSERT_TRUE(m.set(QStringLiteral("d_note"), c.memo));
        ASSERT_TRUE(m.set(QStringLiteral("w_day"), Decimal(c.typed)));
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(field("d_note"), db::Value(c.memo));
        // In the last case both numbers are 15, so the days cannot tell whether the cascade ran.
        // The dates checked next do, since a new memo date of 1 April would have moved them.
        EXPECT_EQ(field("w_day"), db::Value(Decimal(c.runs ? c.typed : c.stored)));
        EXPECT_EQ(field("n_dmob"), db::Value(Decimal(c.runs ? c.typed : c.stored)));
        for (const char* f : {"d_anu1", "daymob", "d_song"})
            EXPECT_EQ(field(f), db::Value(c.due)) << f;
        EXPECT_EQ(storedSlice("buy_due_date"), QString::fromLatin1(c.dueText));
        EXPECT_EQ(storedSlice("nob_officer_name"), padded(kOfficer, 60)); // c_re1's other slices written too
    }
}

// The days and the due date must move back together. 4 February plus 15 days is 19 February, while
// the other memo's 30 days gave 5 March, 2024 being a leap year. Restoring only the days would
// leave 15 beside a date counted from 30.
TEST_F(MemoTest, DaysStoredMeanwhileByAnotherMemoGiveWayToTheDaysThisMemoShows) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    writeCaseFields({{QStringLiteral("d_note"), QDate(2024, 2, 4)},
                     {QStringLiteral("w_day"), 15},
                     {QStringLiteral("d_anu1"), QDate(2024, 2, 19)}});
    openMemo();
    // Another memo of the case stores 30 days (and its cascade) while this one is open.
    writeCaseFields({{QStringLiteral("w_day"), 30}, {QStringLiteral("d_anu1"), QDate(2024, 3, 5)}});
    ASSERT_EQ(saveAll(), Outcome::Done); // this form's days box still shows the 15 it loaded
    EXPECT_EQ(field("w_day"), db::Value(Decimal(15)));
    EXPECT_EQ(field("d_anu1"), db::Value(QDate(2024, 2, 19)));
}

TEST_F(MemoTest, TheArrangementEachMemoShowsAndStores) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // Both arrays are indexed by the stored arrangement minus one, so shown[1] is what the form
    // shows for a case holding 2.
    struct Form {
        const DocumentDef* def;
        int shown[4]; // for stored 1..4; 0: the form has no arrangement box
        int stored[4];
    };
    // The first two forms turn 2 into 1 and keep 1, 3 and 4. The next two show and store 2
    // whatever the case held. The last has no box to show, yet its save still writes 1.
    const Form forms[] = {
        {&requests::f2nob1(), {1, 1, 3, 4}, {1, 1, 3, 4}}, {&requests::f2noj1(), {1, 1, 3, 4}, {1, 1, 3, 4}},
        {&requests::f2nob2(), {2, 2, 2, 2}, {2, 2, 2, 2}}, {&requests::f2noj2(), {2, 2, 2, 2}, {2, 2, 2, 2}},
        {&requests::f2nob3(), {0, 0, 0, 0}, {1, 1, 1, 1}},
    };
    for (const Form& f : forms)
        for (int stored = 1; stored <= 4; ++stored) {
            SCOPED_TRACE(f.def->name.toStdString() + " holding " + std::to_string(stored));
            // Set again on each pass, because the save at the end of the previous one has just
            // overwritten it.
            writeCaseFields({{QStringLiteral("typekamkan"), stored}});
            DocumentModel& m = openMemo(*f.def);
            if (f.shown[stored - 1]) {
                EXPECT_EQ(m.optionOf(QStringLiteral("arrangement")), f.shown[stored - 1]);
            }
            // Nothing was edited, so opening and saving is enough to change the field: a case
            // holding 2 leaves f2nob1 holding 1.
            ASSERT_EQ(saveAll(), Outcome::Done);
            EXPECT_EQ(field("typekamkan"), db::Value(Decimal(f.stored[stored - 1])));
        }

    // f2nob1: the rows and the layout follow the option; option 2 cannot be taken.
    DocumentModel& m = openMemo();
    EXPECT_FALSE(m.set(QStringLiteral("arrangement"), Decimal(2)));
    // Option 3 adds the second inspector's row and option 4 the third as well. Both switch to the
    // layout re2nob1_1, but slot 11 differs between them, so the layout name alone does not
    // identify the option.
    const struct {
        int option;
        bool row2, row3;
        const char* layout;
        int slot11;
    } arrangements[] = {
        {1, false, false, "re2nob1", 3}, {3, true, false, "re2nob1_1", 2}, {4, true, true, "re2nob1_1", 3}};
    for (const auto& a : arrangements) {
        SCOPED_TRACE(a.option);
        ASSERT_TRUE(m.set(QStringLiteral("arrangement"), Decimal(a.option)));
        EXPECT_EQ(m.visible(QStringLiteral("insp2_name")), a.row2);
        EXPECT_EQ(m.visible(QStringLiteral("insp2_pick")), a.row2);
        EXPECT_EQ(m.visible(QStringLiteral("A21")), a.row2);
        EXPECT_EQ(m.visible(QStringLiteral("insp3_pos")), a.row3);
        EXPECT_EQ(m.visible(QStringLiteral("A22")), a.row3);
        // host.loaded grows by one for each picker opened, so the difference tells whether this
        // press reached the host. No person is queued, so the picker that does open is cancelled
        // and changes no box.
        const size_t asked = host.loaded.size();
        m.press(QStringLiteral("insp3_pick")); // F9: a picker only while its row shows
        EXPECT_EQ(host.loaded.size() - asked, a.row3 ? 1u : 0u);
        // The previous round ended on the save page. Without a data page in between, the next line
        // would return Nothing instead of Done.
        m.showPage(1);
        ASSERT_EQ(m.showPage(2), Outcome::Done);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        EXPECT_EQ(prints.last().job.layout, QString::fromLatin1(a.layout));
        EXPECT_EQ(prints.last().dta[11], db::Value(Decimal(a.slot11)));
    }
}

TEST_F(MemoTest, APostedCaseKeepsItsDepartmentAndRequisitionerAndTheRestIsSaved) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    // The unposted pass stores department 9 and person 15, so the whole starting state is written
    // again for the posted one. Running both shows that the kept values come from the posting and
    // not from picks that failed.
    for (bool posted : {false, true}) {
        SCOPED_TRACE(posted ? "posted" : "not posted");
        writeCaseFields({{QStringLiteral("trantabian"), posted},
                         {QStringLiteral("idplace"), 3},
                         {QStringLiteral("place"), QStringLiteral("วิชาการ")},
                         {QStringLiteral("namepart"), QStringLiteral("กลุ่มบริหารวิชาการ")},
                         {QStringLiteral("idn_berg"), 12},
                         {QStringLiteral("nameberg"), kStaffName},
                         {QStringLiteral("pointer"), QStringLiteral("ครูชำนาญการ")}});
        writeSlices({{"berg_rank", QStringLiteral("นาย")}});
        DocumentModel& m = openMemo();
        host.departments = {Department{QStringLiteral("กลุ่มบริหารงานบุคคล"), 9, QStringLiteral("บุคคล")}};
        EXPECT_EQ(m.press(QStringLiteral("department")), Outcome::Done);
        host.people = {Person{QStringLiteral("นาง"), QStringLiteral("นางกาญจนา ใจงาม"),
                              QStringLiteral("ครูชำนาญการพิเศษ"), 15}};
        // The first inspector's pick also moves the requisitioner, so this one press tries to
        // change idn_berg, nameberg, pointer and berg_rank.
        EXPECT_EQ(m.press(QStringLiteral("insp1_pick")), Outcome::Done);
        ASSERT_EQ(saveAll(), Outcome::Done);

        // These two are stored in both passes, which shows that the picks were accepted and the
        // save ran. Only the department's number and short name and the requisitioner's four
        // values are held back by the posting.
        EXPECT_EQ(storedText("namepart").trimmed(), QStringLiteral("กลุ่มบริหารงานบุคคล"));
        EXPECT_EQ(storedSlice("inspector1_name").trimmed(), QStringLiteral("นางกาญจนา ใจงาม"));
        EXPECT_EQ(field("idplace"), db::Value(Decimal(posted ? 3 : 9)));
        EXPECT_EQ(storedText("place").trimmed(), posted ? QStringLiteral("วิชาการ") : QStringLiteral("บุคคล"));
        EXPECT_EQ(field("idn_berg"), db::Value(Decimal(posted ? 12 : 15)));
        EXPECT_EQ(storedText("nameberg").trimmed(), posted ? kStaffName : QStringLiteral("นางกาญจนา ใจงาม"));
        EXPECT_EQ(storedText("pointer").trimmed(),
                  posted ? QStringLiteral("ครูชำนาญการ") : QStringLiteral("ครูชำนาญการพิเศษ"));
        EXPECT_EQ(storedSlice("berg_rank").trimmed(), posted ? QStringLiteral("นาย") : QStringLiteral("นาง"));
    }
}

TEST_F(MemoTest, AnAcceptedPickFillsItsBoxesAndACancelledOneLeavesEveryBoxAsItWas) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    const QString longPosition = QStringLiteral("รองผู้อำนวยการกลุ่มบริหารงานงบประมาณและแผนงาน โรงเรียนบ้านหนองบัว");
    // The picker receives only 60 characters of the position. A shorter text would come back whole
    // even if a cancelled pick refilled the box from that cut copy, and the test would miss the
    // loss.
    ASSERT_GT(longPosition.size(), 60);
    DocumentModel& m = openMemo();
    ASSERT_TRUE(m.set(QStringLiteral("extra_pos"), longPosition));
    ASSERT_TRUE(m.set(QStringLiteral("insp1_name"), QStringLiteral("พิมพ์เอง")));
    const db::Value requisitioner = m.value(QStringLiteral("idn_berg"));

    // Cancelled: the whole 70-character position and the requisitioner as they were.
    EXPECT_EQ(m.press(QStringLiteral("extra_staff")), Outcome::Nothing);
    // With no person queued in the host the pick counts as cancelled. The picker was still given
    // the box's content, cut to 60, while the box keeps its 70.
    EXPECT_EQ(host.loaded.back().position, longPosition.left(60));
    EXPECT_EQ(m.textOf(QStringLiteral("extra_pos")), padded(longPosition, 70));
    EXPECT_EQ(m.press(QStringLiteral("insp1_pick")), Outcome::Nothing);
    EXPECT_EQ(m.textOf(QStringLiteral("insp1_name")).trimmed(), QStringLiteral("พิมพ์เอง"));
    EXPECT_EQ(m.value(QStringLiteral("idn_berg")), requisitioner);

    // Accepted: rank, name and the 60-character position with ten blanks.
    host.people = {Person{QStringLiteral("นาง"), QStringLiteral("นางกาญจนา ใจงาม"),
                          QStringLiteral("ครูชำนาญการพิเศษ"), 15}};
    EXPECT_EQ(m.press(QStringLiteral("extra_staff")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("extra_rank")), padded(QStringLiteral("นาง"), 30));
    EXPECT_EQ(m.textOf(QStringLiteral("work1")), padded(QStringLiteral("นางกาญจนา ใจงาม"), 60));
    EXPECT_EQ(m.textOf(QStringLiteral("extra_pos")), padded(QStringLiteral("ครูชำนาญการพิเศษ"), 70));
    EXPECT_EQ(m.value(QStringLiteral("idn_berg")), requisitioner); // only the first inspector's pick moves it

    // The addressee takes the signing position only.
    host.people = {
        Person{QStringLiteral("นาย"), QStringLiteral("นายหนึ่ง"), QStringLiteral("ผู้อำนวยการโรงเรียน"), 20}};
    EXPECT_EQ(m.press(QStringLiteral("addressee_pick")), Outcome::Done);
    // The addressee box has no rank of its own, so the picker starts with an empty one.
    EXPECT_EQ(host.loaded.back().rank, QString());
    EXPECT_EQ(host.loaded.back().position, padded(kDirectorPosition, 60));
    EXPECT_EQ(m.textOf(QStringLiteral("addressee")), padded(QStringLiteral("ผู้อำนวยการโรงเรียน"), 70));

    // A cancelled department or project pick changes nothing; an accepted one fills its boxes.
    const QString part = m.textOf(QStringLiteral("namepart"));
    EXPECT_EQ(m.press(QStringLiteral("department")), Outcome::Nothing);
    EXPECT_EQ(m.textOf(QStringLiteral("namepart")), part);
    ASSERT_TRUE(m.set(QStringLiteral("plan"), QStringLiteral("แผนเดิม")));
    EXPECT_EQ(m.press(QStringLiteral("project_pick")), Outcome::Nothing);
    EXPECT_EQ(m.textOf(QStringLiteral("plan")).trimmed(), QStringLiteral("แผนเดิม"));
    host.projects = {Project{QStringLiteral("แผนงานพื้นฐาน"), QStringLiteral("โครงการห้องสมุดมีชีวิต")}};
    EXPECT_EQ(m.press(QStringLiteral("project_pick")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("plan")), padded(QStringLiteral("แผนงานพื้นฐาน"), 70));
    EXPECT_EQ(m.textOf(QStringLiteral("project")), padded(QStringLiteral("โครงการห้องสมุดมีชีวิต"), 70));
}

TEST_F(MemoTest, ARefusedLockWritesNothingSaysSoAndTheNextShowingSaves) {
    OtherMachine other(in, 2);
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = openMemo();
    ASSERT_TRUE(m.set(QStringLiteral("cause"), QStringLiteral("ทดแทนของเดิม")));
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    // The other machine gives up its lock only further down in this same test, so a save that
    // waited for it would hold the test up. Without waiting, the refusal comes at once.
    s->database()->setWaitForLocks(false);
    const std::vector<db::Value> before = table(data::master1())->readRow(1);

    EXPECT_EQ(saveAll(), Outcome::Refused);
    ASSERT_FALSE(s.desktop.messages.shown.empty());
    EXPECT_EQ(s.desktop.messages.last().text, cases::notices::kLockRefused.text);
    EXPECT_EQ(table(data::master1())->readRow(1), before);
    // The refused form stays open with its edits, so the user can try again.
    EXPECT_FALSE(m.closed());
    EXPECT_EQ(m.print(PrintTarget::Preview), Outcome::Refused); // nothing printed either
    EXPECT_TRUE(prints.prints.empty());
    // Closing with the answer to save it: refused the same way, the form stays with its edit.
    s.desktop.messages.answers = {Answer::Yes};
    EXPECT_EQ(m.requestClose(), Outcome::Refused);
    EXPECT_FALSE(m.closed());
    EXPECT_EQ(m.textOf(QStringLiteral("cause")).trimmed(), QStringLiteral("ทดแทนของเดิม"));
    EXPECT_EQ(table(data::master1())->readRow(1), before);

    other.unlock(QStringLiteral("master1"), kYear, 1);
    // No data page is shown first, yet this saves: a refused save leaves the visited mark set,
    // where a successful one clears it.
    EXPECT_EQ(m.showPage(2), Outcome::Done);
    EXPECT_EQ(storedText("cause").trimmed(), QStringLiteral("ทดแทนของเดิม"));
}

TEST_F(MemoTest, PrintSlotsFromTheBoxesTheOptionsAndTheStoredRow) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("sum2"), Decimal("1234.50")}});
    DocumentModel& m = openMemo();
    ASSERT_EQ(saveAll(), Outcome::Done);
    // Set after the save and with blanks on both sides: slot 7 must follow the box, trimmed, and
    // not the stored office.
    ASSERT_TRUE(m.set(QStringLiteral("office"), QStringLiteral("  โรงเรียนบ้านหนองบัว  ")));
    ASSERT_TRUE(m.set(QStringLiteral("buy_rent"), Decimal(2)));
    ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(4)));
    writeCaseFields({{QStringLiteral("sum2"), Decimal("99.00")}}); // the stored amount prints in words
    struct Case {
        const char* what;
        std::vector<int> cleared;
        const char* imagepp1;
        int emblem, slot40;
    };
    const QString picture = QDir(tmp.path()).filePath(QStringLiteral("school.png"));
    // The file is created but left empty, since the emblem's code depends on the picture being
    // there, not on what it holds.
    QFile(picture).open(QIODevice::WriteOnly);
    const Case cases[] = {
        {"the school's picture missing: no emblem", {}, "/nowhere/school.png", 5, 1},
        {"the extra signer's flags both cleared", {26, 27}, "", 5, 0},
        {"one of them cleared", {27}, "", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All 31 flags are set on each pass, not only the cleared ones, so the 26 cleared in one
        // case is back on in the next.
        for (int n = 1; n <= 31; ++n)
            m.setFlag(n, std::find(c.cleared.begin(), c.cleared.end(), n) == c.cleared.end());
        db::Cursor& k = s->work()[QStringLiteral("kaddress")];
        k.table().write(k.recno(), {{QStringLiteral("imagepp1"), QString::fromLatin1(c.imagepp1)}});
        k.refresh();
        ASSERT_EQ(m.print(PrintTarget::Printer), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.target, PrintTarget::Printer);
        EXPECT_EQ(p.job.table, QStringLiteral("master1"));
        EXPECT_EQ(p.dta[5], db::Value(Decimal(2)));
        EXPECT_EQ(p.dta[6].toText().size(), 31);
        EXPECT_EQ(p.dta[6].toText().count(u'0'), qsizetype(c.cleared.size()));
        EXPECT_EQ(p.dta[7], db::Value(QStringLiteral("โรงเรียนบ้านหนองบัว")));
        // Emblem 4 was chosen above, but the path is either missing on disk or empty in these
        // cases, so 5 is printed in its place.
        EXPECT_EQ(p.dta[10], db::Value(Decimal(c.emblem)));
        EXPECT_EQ(p.dta[12], db::Value(Decimal(2)));
        EXPECT_EQ(p.dta[15], db::Value(QStringLiteral("เก้าสิบเก้าบาทถ้วน")));
        // Slot 40 turns 0 only when flags 26 and 27 are both cleared. With 27 alone cleared it
        // stays 1.
        EXPECT_EQ(p.dta[40], db::Value(Decimal(c.slot40)));
    }
    // The school's picture there: code 4.
    db::Cursor& k = s->work()[QStringLiteral("kaddress")];
    k.table().write(k.recno(), {{QStringLiteral("imagepp1"), picture}});
    k.refresh();
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[10], db::Value(Decimal(4)));

    // "ไม่พิมพ์" clears every flag, the hidden rows' too.
    EXPECT_EQ(m.press(QStringLiteral("print_none")), Outcome::Done);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().dta[6], db::Value(QString(31, u'0')));
    EXPECT_EQ(prints.last().dta[40], db::Value(Decimal(0)));
}

TEST_F(MemoTest, PrintSettingsRestoreFromTheYearAndTheKeepButtonStoresThemForEveryCase) {
    start();
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& m = openMemo();
    EXPECT_EQ(m.optionOf(QStringLiteral("mode")), 2); // the year's "2" + 39 × "1"
    EXPECT_EQ(m.optionOf(QStringLiteral("emblem")), 1);
    EXPECT_EQ(m.flagDigits(), QString(31, u'1'));

    ASSERT_TRUE(m.set(QStringLiteral("mode"), Decimal(1)));
    ASSERT_TRUE(m.set(QStringLiteral("emblem"), Decimal(3)));
    m.setFlag(5, false);
    m.setFlag(22, false);
    s.desktop.messages.answers = {Answer::Cancel};
    EXPECT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Nothing);
    db::Cursor& address = s->work()[QStringLiteral("address")];
    EXPECT_EQ(address.curValue(QStringLiteral("p_nob1")).toText(), QStringLiteral("2") + QString(39, u'1'));
    // The queued Cancel was used up by the press before, so this one falls to the preselected
    // button.
    EXPECT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done); // OK is preselected
    EXPECT_EQ(s.desktop.messages.last().defaultButton, 1);
    // The first digit is the mode, the second the emblem, then come flags 1 to 31 in order. Flag 5
    // is the fifth digit of the first group of 16, and flag 22 the sixth of the second, as 16 + 6
    // = 22. That makes 33 characters, and seven blanks fill the field's 40.
    const QString kept =
        QStringLiteral("13") + QStringLiteral("1111011111111111") + QStringLiteral("111110111111111");
    EXPECT_EQ(address.curValue(QStringLiteral("p_nob1")).toText(), kept + QString(7, u' '));

    // Another case opens with the same choices.
    newCaseWithLines(Kind::Purchase, 1);
    DocumentModel& other = openMemo();
    EXPECT_EQ(other.optionOf(QStringLiteral("mode")), 1);
    EXPECT_EQ(other.optionOf(QStringLiteral("emblem")), 3);
    EXPECT_FALSE(other.flag(5));
    EXPECT_FALSE(other.flag(22));
    // The neighbour of a cleared flag is still on, so a restore shifted by one digit would fail
    // here.
    EXPECT_TRUE(other.flag(23));
}

TEST_F(MemoTest, LinkListsOfferTheReceiptInTheCasesVatModeAndTheValueDialogResetsTheAmounts) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields({{QStringLiteral("daybj"), QDate(2024, 2, 1)}});
    // An earlier list left six rows of da.
    for (int i = 1; i <= 6; ++i)
        s->database()
            ->table(data::da())
            ->append({{QStringLiteral("raykan"), QStringLiteral("เก่า %1").arg(i)}});
    for (int mode : {cases::kVatInside, cases::kVatOnTop}) {
        SCOPED_TRACE(mode);
        writeCaseFields({{QStringLiteral("kidpasee"), mode}});
        DocumentModel& m = openMemo();
        ASSERT_EQ(s->dta.number(58), Decimal(mode));
        // The expected amounts are computed from the stored row with the case's own functions, so
        // the test holds in both VAT modes without fixed figures.
        const cases::CaseRow c = *cases::CaseRow::stored(*table(data::master1()), 1);
        const Decimal amount = cases::caseAmount(c.totals(), mode),
                      reference = cases::referenceAmount(c.totals(), mode);
        // The two amounts must differ and the first must not be zero. If they were equal, a list
        // that swapped them, or a box left blank, could pass the checks below.
        ASSERT_FALSE(amount.isZero());
        ASSERT_NE(amount, reference);

        const std::vector<db::Assignments> rows = m.openLink(QStringLiteral("link_ksum2"));
        ASSERT_EQ(rows.size(), 1u);
        db::Cursor& da = s->work()[QStringLiteral("da")];
        EXPECT_EQ(da.count(), 1); // the rows an earlier list wrote stay hidden
        EXPECT_EQ(da.text(QStringLiteral("raykan")).trimmed(), QStringLiteral("ใบเสร็จ"));
        EXPECT_EQ(da.number(QStringLiteral("d_num14_2")), reference);

        // This one link fills the date, the line count and all three amounts from the receipt.
        // sum1 and sum2 take the amount, ksum2 the reference.
        EXPECT_EQ(m.pickLink(QStringLiteral("link_all"), 1), Outcome::Done);
        EXPECT_EQ(m.dateOf(QStringLiteral("d_note")), QDate(2024, 2, 1));
        EXPECT_EQ(m.numberOf(QStringLiteral("order1")), Decimal(2));
        EXPECT_EQ(m.numberOf(QStringLiteral("sum1")), amount);
        EXPECT_EQ(m.numberOf(QStringLiteral("ksum2")), reference);
        EXPECT_EQ(m.numberOf(QStringLiteral("sum2")), amount);
        m.openLink(QStringLiteral("link_date"));
        EXPECT_EQ(da.text(QStringLiteral("d_tday")).trimmed(), datetocw(QDate(2024, 2, 1)));

        // Typed amounts, then the value dialog, cancelled: the receipt's figures come back.
        ASSERT_TRUE(m.set(QStringLiteral("ksum2"), Decimal(5)));
        ASSERT_TRUE(m.set(QStringLiteral("sum2"), Decimal(6)));
        EXPECT_FALSE(m.set(QStringLiteral("sum2"), Decimal(-1))); // a negative amount is refused
        // The press returns Done although the dialog was cancelled, unlike the pickers, which
        // return Nothing. The reset does not depend on the dialog's answer.
        EXPECT_EQ(m.press(QStringLiteral("value_dialog")), Outcome::Done);
        EXPECT_EQ(m.numberOf(QStringLiteral("ksum2")), reference);
        EXPECT_EQ(m.numberOf(QStringLiteral("sum2")), amount);
    }
}

TEST_F(MemoTest, LeavingABoxCopiesItAndTheDateButtonsSetTheirDates) {
    start();
    newCaseWithLines(Kind::Hire, 1);
    DocumentModel& m = openMemo(requests::f2noj1());
    // The box already holds a text, so the copy made on leaving hire_work must replace it and not
    // merely fill a blank.
    ASSERT_TRUE(m.set(QStringLiteral("details"), QStringLiteral("ตามรายละเอียดตามบันทึกที่แนบ")));
    ASSERT_TRUE(m.set(QStringLiteral("hire_work"), QStringLiteral("ซ่อมหลังคาอาคารเรียน")));
    m.leave(QStringLiteral("hire_work"));
    EXPECT_EQ(m.textOf(QStringLiteral("details")).trimmed(), QStringLiteral("ซ่อมหลังคาอาคารเรียน"));
    ASSERT_TRUE(m.set(QStringLiteral("buyfor"), QStringLiteral("ใช้ในการเรียนการสอน")));
    m.leave(QStringLiteral("buyfor"));
    EXPECT_EQ(m.textOf(QStringLiteral("cause")).trimmed(), QStringLiteral("ใช้ในการเรียนการสอน"));

    // Fiscal year 67 is the Thai year 2567, which runs from 1 October 2023 to 30 September 2024.
    EXPECT_EQ(m.press(QStringLiteral("d_note_fy_start")), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("d_note")), QDate(2023, 10, 1));
    EXPECT_EQ(m.press(QStringLiteral("d_note_fy_end")), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("d_note")), QDate(2024, 9, 30));
    EXPECT_EQ(m.press(QStringLiteral("dayb2_server")), Outcome::Done);
    EXPECT_EQ(m.dateOf(QStringLiteral("dayb2")), QDate(2024, 5, 17));
    // The date copied is the memo's own, 30 September. dayb2 has just been given another date, so
    // the copy must overwrite as well as fill.
    EXPECT_EQ(m.press(QStringLiteral("copy_date")), Outcome::Done);
    for (const char* d : {"dayb1", "dayb2", "dayb3", "dayrubj1"})
        EXPECT_EQ(m.dateOf(QString::fromLatin1(d)), QDate(2024, 9, 30)) << d;
    EXPECT_FALSE(m.set(QStringLiteral("d_note"), QDate(1602, 12, 31)));
    // 2024 is a leap year, so 29 February is a real date and is taken.
    EXPECT_TRUE(m.set(QStringLiteral("d_note"), QDate(2024, 2, 29)));
    EXPECT_FALSE(m.set(QStringLiteral("w_day"), Decimal(100000)));
    EXPECT_EQ(m.press(QStringLiteral("office_province")), Outcome::Done);
    EXPECT_EQ(m.textOf(QStringLiteral("office")).trimmed(),
              kTestSchool + QStringLiteral(" สังกัดสำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"));
}

} // namespace
} // namespace mrv::test
