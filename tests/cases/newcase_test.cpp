// New cases: every default of the new row worked out by hand, the choice the panel must make, and
// the ids under the year's counter (another machine first, a counter out of step, a refused lock).
#include "cases/newcase.h"

#include "cases/startdate.h"
#include "data/address.h"
#include "db/codec.h"

#include <QHash>

#include "casefixture.h"
#include "caseyear.h"

namespace mrv::test {
namespace {

using namespace cases;

// Packs several values into one field: each part is filled with blanks to exactly n characters, so
// the next part starts at a fixed column. A pad one character off would shift every part after it.
QString pad(const QString& s, int n) {
    return db::padToChars(s, n);
}

// What the fields of a new case hold, written out from the rules rather than from the builder.
// Every field not named is blank, 0, empty or false.
QHash<QString, db::Value> expectedCase(qint64 id, const QDate& d, const QDate& dskr) {
    // Only the fields that are not blank go in. expectRow looks up each field of the table here
    // and takes the field's blank value for a name it does not find, so a default missing from
    // this list fails as a difference and does not pass unnoticed.
    QHash<QString, db::Value> e;
    for (const char* f :
         {"daybj",      "dayown",     "dayrub1",    "daylong",  "dayrub2",  "daykrob",  "daykrob1",
          "daypasadu1", "daypasadu2", "daypasadu3", "daymob",   "d_song",   "day1",     "day2",
          "day3",       "d_mob",      "d_note",     "dayb1",    "dayb2",    "dayb3",    "day4",
          "day5",       "daysb1",     "daysb2",     "daysb3",   "daysb4",   "d_anu",    "d_anu1",
          "d_anu2",     "d_anu3",     "d_sab1",     "d_sab2",   "dayrubj1", "dayrubj2", "dayrubj3",
          "dayrubj4",   "dayrubj5",   "dayrubj6",   "dayrubj7", "dayrubj8", "dayrubj9", "dayrubj10",
          "d_qua1",     "d_qua2",     "d_jay1",     "d_jay2",   "d_jay3",   "d_jay4"})
        e.insert(QString::fromLatin1(f), d);
    // Kept apart from the dates above because it does not simply follow the start date. The
    // callers pass the start itself when it lies inside the budget year (4 February 2024), and 1
    // October 2023 when it falls before or after it.
    e.insert(QStringLiteral("d_skr"), dskr);
    e.insert(QStringLiteral("edit_log"), true);
    e.insert(QStringLiteral("idno"), id);
    // The id as six digits with leading zeros: 1 becomes "000001", 401 becomes "000401".
    e.insert(QStringLiteral("bar1"), QStringLiteral("%1").arg(id, 6, 10, QLatin1Char('0')));
    // Day and month in two digits, then the Buddhist year, which is the Gregorian one plus 543: 4
    // February 2024 gives "04/02/2567".
    e.insert(QStringLiteral("daybj_t"), QStringLiteral("%1/%2/%3")
                                            .arg(d.day(), 2, 10, QLatin1Char('0'))
                                            .arg(d.month(), 2, 10, QLatin1Char('0'))
                                            .arg(d.year() + 543));
    e.insert(QStringLiteral("bookno"), QStringLiteral("-"));
    e.insert(QStringLiteral("lagti"), QStringLiteral("-"));
    e.insert(QStringLiteral("kidpasee"), 2);
    e.insert(QStringLiteral("pasee"), Decimal("7.00"));
    e.insert(QStringLiteral("price2y"), 3);
    e.insert(QStringLiteral("ngob"), 1);
    e.insert(QStringLiteral("chayngob"), 2);
    e.insert(QStringLiteral("casebj"), 1);
    e.insert(QStringLiteral("typekamkan"), 1);
    // The same figure twice, as a number here and as text with two decimals in c_prub. The two
    // must agree, so the purchase in FourNewCasesOnAnEmptyYear replaces both, with 0.2 and "0.20".
    e.insert(QStringLiteral("rub3"), Decimal("0.1"));
    e.insert(QStringLiteral("c_prub"), QStringLiteral("0.10"));
    e.insert(QStringLiteral("idn_berg"), 12);
    e.insert(QStringLiteral("nameberg"), QStringLiteral("นายประเสริฐ มั่นคง"));
    e.insert(QStringLiteral("pointer"), QStringLiteral("ครูชำนาญการ"));
    e.insert(QStringLiteral("idplace"), 3);
    e.insert(QStringLiteral("place"), QStringLiteral("วิชาการ"));
    e.insert(QStringLiteral("namepart"), QStringLiteral("กลุ่มบริหารวิชาการ"));
    e.insert(QStringLiteral("admin3"), kAdmin3);
    e.insert(QStringLiteral("admin4"), kAdmin4);
    e.insert(QStringLiteral("nob1"), kAdmin2);
    e.insert(QStringLiteral("placesb"), QStringLiteral("ห้องพัสดุโรงเรียน"));
    e.insert(QStringLiteral("c_pragan"), QStringLiteral("1 ปี"));
    e.insert(QStringLiteral("n_prub"), 1);
    // The name fills characters 1 to 60 and the title starts at 61. The widths differ from field
    // to field: sab1 and baijang1 split after 70, jay2 after 60.
    e.insert(QStringLiteral("n_buy1"), pad(kHeadOfficer, 60) + QStringLiteral("หัวหน้าเจ้าหน้าที่"));
    e.insert(QStringLiteral("sab1"), pad(kAdmin2, 70) + kAdmin4);
    // Belongs to the budget year and not to the start date: a case started on 15 September 2023 or
    // 5 October 2024 holds 2567 as well.
    e.insert(QStringLiteral("yearngob"), QStringLiteral("2567"));
    // Right-aligned in two characters; the leading blank is part of the value.
    e.insert(QStringLiteral("ngod1"), QStringLiteral(" 1"));
    e.insert(QStringLiteral("ngod2"), QStringLiteral(" 1"));
    e.insert(QStringLiteral("baijang1"), pad(kAdmin2, 70) + kAdmin2);
    e.insert(QStringLiteral("jay1"), kAdmin2);
    e.insert(QStringLiteral("jay2"), pad(kAdmin3, 60) + kAdmin4);
    // Two parts of 20 characters, then eight characters of numbers, so the name starts at
    // character 49 and, being 60 wide, leaves the title to start at 109. The blanks inside the
    // number part count as columns.
    e.insert(QStringLiteral("qua"), pad(QStringLiteral("ไทย"), 20) + pad(QStringLiteral("ไทย"), 20) +
                                        QStringLiteral("   30  7") + pad(kHeadOfficer, 60) +
                                        QStringLiteral("หัวหน้าเจ้าหน้าที่"));
    for (const char* f : {"n1_re1", "n1_re2", "n1_re3", "n1_re4"})
        e.insert(QString::fromLatin1(f), 1);
    return e;
}

// Goes through the table's own fields and not through the expected ones, so a field that should
// have stayed blank is checked too. The ASSERT inside ends only this helper; the calling test goes
// on.
void expectRow(db::Table& t, qint64 recno, const QHash<QString, db::Value>& e) {
    const std::vector<db::Value> row = t.readRow(recno);
    ASSERT_EQ(int(row.size()), t.def().fieldCount());
    for (int i = 0; i < t.def().fieldCount(); ++i) {
        const db::FieldDef& f = t.def().field(i);
        SCOPED_TRACE(f.name.toStdString());
        // A name without an entry falls back to the blank value of its field type, which is how
        // the unnamed fields of expectedCase get checked.
        const db::Value want = e.value(f.name, db::blankValue(f));
        if (f.type == db::FieldType::Text) {
            // Stored at the field's whole width, what the documents' position arithmetic expects.
            EXPECT_EQ(row[size_t(i)].toText().size(), f.width);
            // The wanted text is padded before comparing, so the expected values can be written
            // without their trailing blanks.
            EXPECT_EQ(row[size_t(i)].toText(), pad(want.toText(), f.width));
        } else {
            EXPECT_EQ(row[size_t(i)], want) << row[size_t(i)].debugString().toStdString() << " against "
                                            << want.debugString().toStdString();
        }
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class NewCaseTest : public CaseYearTest {};

// The four cases are made one after another in the same year, so each one also shows that the id
// and the counter move on by one from the case before.
TEST_F(NewCaseTest, FourNewCasesOnAnEmptyYear) {
    start();
    const QDate firstDay(2023, 10, 1);
    // Read before any case is made, because the fourth case uses it as its start date.
    const QDate lastChosen = startDates().last; // the year's initialisation: 1 October
    ASSERT_EQ(lastChosen, firstDay);

    struct Case {
        const char* what;
        NewCaseChoice choice;
        QDate start;
        QDate dskr;
        // Laid over expectedCase for the entry; a key found in both takes the value given here.
        QHash<QString, db::Value> kind; // the kind fields and the kind's own values
    };
    // The order matters: an entry's place is its id and its record number, and the check after the
    // loop expects the requisition in row 4.
    const Case cases[] = {
        {"a purchase by the specific method, inside the year",
         {Kind::Purchase, Character::New, Method::Specific, {}, {}},
         QDate(2024, 2, 4),
         QDate(2024, 2, 4),
         {{"typebj", "จัดซื้อ"},
          {"typenewold", "ซื้อของใหม่"},
          {"bab", "วิธีเฉพาะเจาะจง"},
          {"dyma", 1},
          {"rub3", Decimal("0.2")},
          {"c_prub", "0.20"}}},
        {"a repair hire by a method of its own, before the year",
         {Kind::Hire, Character::Repair, Method::Other, QStringLiteral("วิธีพิเศษ"), {}},
         QDate(2023, 9, 15),
         firstDay,
         {{"typebj", "จัดจ้าง"},
          {"typenewold", "ซ่อมครุภัณฑ์เก่า"},
          {"bab", "อื่นๆ"},
          {"n_bab", "วิธีพิเศษ"},
          {"dyma", 2}}},
        {"a donation, after the year",
         {Kind::Donation, Character::New, Method::General, {}, {}},
         QDate(2024, 10, 5),
         firstDay,
         {{"typebj", "บริจาค "}, {"dyma", 3}}},
        {"a requisition on the year's last chosen date",
         {Kind::Requisition, {}, {}, {}, {}},
         lastChosen,
         firstDay,
         {{"typebj", "ใบเบิก "}, {"dyma", 9}}},
    };
    qint64 id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        // Asked anew before each creation, as createCase is given the id that was shown. An
        // ASSERT, since a wrong id here would make the row checks below compare the wrong record.
        ASSERT_EQ(expectedId(), id);
        const CreateResult r = createCase(c.choice, id, c.start);
        ASSERT_EQ(r.outcome, CreateOutcome::Created);
        EXPECT_EQ(r.id, id);
        EXPECT_FALSE(r.notice);
        EXPECT_EQ(master1().recno(), id); // the case list opens the hub on the new row
        QHash<QString, db::Value> e = expectedCase(id, c.start, c.dskr);
        // insert replaces the value under an existing key, so the purchase's rub3 of 0.2 takes the
        // place of the general 0.1.
        for (auto it = c.kind.begin(); it != c.kind.end(); ++it)
            e.insert(it.key(), it.value());
        expectRow(*table(data::master1()), id, e);
        // The counter holds the last id given, not the next one: after the first case it is 1, and
        // expectedId then answers 2.
        EXPECT_EQ(field(*table(data::address()), 1, QStringLiteral("nomaster")), db::Value(id));
        EXPECT_FALSE(table(data::master1())->holdsAny());
        EXPECT_FALSE(table(data::address())->holdsAny());
    }
    // Compared without padding, unlike in expectRow, so kindText itself has to give the text at
    // the field's whole width, trailing blank included.
    EXPECT_EQ(stored(4, "typebj").toText(), kindText(Kind::Requisition));
    EXPECT_TRUE(s.desktop.messages.shown.empty());
}

// Needs no open year: checkChoice judges the choice alone.
TEST(NewCaseChoiceTest, WhatThePanelMustChoose) {
    struct Case {
        const char* what;
        NewCaseChoice choice;
        bool accepted;
    };
    // A purchase or a hire needs both a character and a method, while the other kinds pass with
    // neither. The repair character is refused for a purchase only; FourNewCasesOnAnEmptyYear
    // makes a hire with it.
    const Case cases[] = {
        {"no kind", {{}, Character::New, Method::Specific, {}, {}}, false},
        {"a purchase without a method", {Kind::Purchase, Character::New, {}, {}, {}}, false},
        {"a hire without a character", {Kind::Hire, {}, Method::Specific, {}, {}}, false},
        {"a purchase of the repair character",
         {Kind::Purchase, Character::Repair, Method::General, {}, {}},
         false},
        {"a purchase with the method of its own left empty",
         {Kind::Purchase, Character::New, Method::Other, {}, {}},
         true},
        {"a donation", {Kind::Donation, {}, {}, {}, {}}, true},
        {"another kind without its name", {Kind::Other, {}, {}, {}, {}}, true},
        {"a requisition", {Kind::Requisition, {}, {}, {}, {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Notice> n = checkChoice(c.choice);
        // checkChoice gives a notice only when it refuses, so an empty result means accepted.
        EXPECT_EQ(!n, c.accepted);
        // Every refusal carries the same notice, whichever part of the choice is missing.
        if (n) {
            EXPECT_EQ(n->text, QStringLiteral("กรุณากำหนด ประเภท/แบบ/ลักษณะ ของรายการใหม่ ให้ถูกต้อง"));
            EXPECT_EQ(n->title, QStringLiteral("กำหนด ประเภท/แบบ/ลักษณะ ไม่ถูกต้อง"));
            EXPECT_EQ(n->icon, Icon::Stop);
        }
    }
}

TEST(NewCaseFieldsTest, KindFieldsByTheChoice) {
    auto kindFields = [](const NewCaseChoice& c) {
        QHash<QString, QString> out;
        // Keeps just the six fields that depend on the choice, numbers turned to text. A field the
        // builder leaves out is missing from the map, which is not the same as one written as "":
        // the comparisons below tell the two apart.
        for (const auto& [f, v] : newCaseFields(c, QDate(2024, 1, 8), {}, {}, {}))
            if (QStringList{"typebj", "typenewold", "bab", "n_bab", "dyma", "n_dyma"}.contains(f))
                out.insert(f, v.isNumber() ? v.toNumber().toString() : v.toText());
        return out;
    };
    using Map = QHash<QString, QString>;
    // A method of its own with no name is let through, and n_bab is still written, as an empty
    // text.
    EXPECT_EQ(
        kindFields({Kind::Purchase, Character::New, Method::Other, {}, {}}),
        (Map{{"typebj", "จัดซื้อ"}, {"typenewold", "ซื้อของใหม่"}, {"bab", "อื่นๆ"}, {"n_bab", ""}, {"dyma", "1"}}));
    // The method's own name is given although the method is General: it must be dropped, so n_bab
    // comes out empty.
    EXPECT_EQ(kindFields({Kind::Hire, Character::New, Method::General, QStringLiteral("ไม่ใช้"), {}}),
              (Map{{"typebj", "จัดจ้าง"},
                   {"typenewold", "จ้างทำของใหม่"},
                   {"bab", "วิธีประกาศเชิญชวนทั่วไป"},
                   {"n_bab", ""},
                   {"dyma", "2"}}));
    // The character and the method are ignored here: none of their fields is in the result. The
    // two blanks after the kind bring it to seven characters, the length of the purchase's text.
    EXPECT_EQ(kindFields({Kind::Other, Character::New, Method::General, {}, QStringLiteral("รับโอน")}),
              (Map{{"typebj", "อื่นๆ  "}, {"dyma", "4"}, {"n_dyma", "รับโอน"}}));
}

TEST_F(NewCaseTest, AnotherMachineTookTheShownId) {
    OtherMachine other(in, 2);
    start();
    const qint64 shown = expectedId();
    ASSERT_EQ(shown, 1);
    // The other machine creates its case meanwhile.
    other.append(QStringLiteral("master1"), kYear,
                 {{QStringLiteral("idno"), 1}, {QStringLiteral("bar1"), "000001"}});
    // Row and counter are both brought up to date, as a real creation leaves them. That makes the
    // shown id 1 stale against the counter, unlike ACounterOutOfStepNeverRenumbersStoredCases,
    // where the counter itself lags behind the rows.
    other.write(QStringLiteral("address"), kYear, 1, {{QStringLiteral("nomaster"), 1}});
    const CreateResult r = createCase({Kind::Requisition, {}, {}, {}, {}}, shown, QDate(2024, 1, 8));
    EXPECT_EQ(r.outcome, CreateOutcome::IdTaken);
    // An ASSERT, because the lines below dereference the notice.
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(r.notice->text, QStringLiteral("รหัสรายการใหม่ ถูกเปลี่ยนแปลงโดยผู้ใช้ท่านอื่น"));
    EXPECT_EQ(r.notice->title, QStringLiteral("บันทึก รหัสรายการใหม่ ไม่ได้"));
    // Only the other machine's row is there: the refusal appended nothing.
    EXPECT_EQ(table(data::master1())->reccount(), 1);
    EXPECT_FALSE(table(data::master1())->holdsAny());
    EXPECT_FALSE(table(data::address())->holdsAny());
    // Asking again shows the next free id, which is then taken.
    EXPECT_EQ(expectedId(), 2);
    EXPECT_EQ(createCase({Kind::Requisition, {}, {}, {}, {}}, 2, QDate(2024, 1, 8)).id, 2);
}

TEST_F(NewCaseTest, ACounterOutOfStepNeverRenumbersStoredCases) {
    start();
    // Three stored cases with lines, and a counter left behind at 1 (older data restored).
    for (qint64 id = 1; id <= 3; ++id) {
        table(data::master1())
            ->append({{QStringLiteral("idno"), id},
                      {QStringLiteral("bar1"), QStringLiteral("00000%1").arg(id)},
                      {QStringLiteral("typebj"), kindText(Kind::Purchase)}});
        // One line for each case, so a line's record number equals its case's id; the last loop of
        // this test reads them by that.
        addLine(id, 1, "1000010000001", "100.00", "107.00");
    }
    // The counter is written through the table beneath the session's cursor, and the cursor is
    // then refreshed so that it does not go on with the old value.
    db::Cursor& address = s->work()[QStringLiteral("address")];
    address.table().write(address.recno(), {{QStringLiteral("nomaster"), 1}});
    address.refresh();

    const qint64 shown = expectedId();
    // Counter 1 plus one gives 2, although case 2 is stored: the shown id follows the counter, and
    // the clash comes to light only in createCase.
    ASSERT_EQ(shown, 2);
    const CreateResult r =
        createCase({Kind::Hire, Character::New, Method::Specific, {}, {}}, shown, QDate(2024, 3, 1));
    ASSERT_EQ(r.outcome, CreateOutcome::Created);
    // One above the highest stored id, 3. The shown id still agreed with the counter, so the
    // outcome is Created with another id and not IdTaken.
    EXPECT_EQ(r.id, 4);
    EXPECT_EQ(stored(4, "idno"), db::Value(4));
    EXPECT_EQ(stored(4, "bar1").toText(), QStringLiteral("000004"));
    // Creating the case also mends the counter, from 1 straight to 4.
    EXPECT_EQ(field(*table(data::address()), 1, QStringLiteral("nomaster")), db::Value(4));
    for (qint64 id = 1; id <= 3; ++id) {
        EXPECT_EQ(stored(id, "idno"), db::Value(id));
        EXPECT_EQ(stored(id, "bar1").toText(), QStringLiteral("00000%1").arg(id));
        EXPECT_EQ(field(*table(data::master2()), id, QStringLiteral("idno")), db::Value(id));
    }
    // The user is told plainly which id the case got.
    ASSERT_TRUE(r.notice);
    // The notice names both ids, the one given and the one that had been shown.
    EXPECT_TRUE(r.notice->text.contains(QStringLiteral("000004"))) << r.notice->text.toStdString();
    EXPECT_TRUE(r.notice->text.contains(QStringLiteral("000002")));
    EXPECT_EQ(r.notice->icon, Icon::Exclamation);
    EXPECT_EQ(expectedId(), 5);
}

TEST_F(NewCaseTest, ARefusedLockCreatesNothing) {
    OtherMachine other(in, 2);
    start();
    ASSERT_EQ(createCase({Kind::Requisition, {}, {}, {}, {}}, 1, QDate(2024, 1, 8)).outcome,
              CreateOutcome::Created);
    // The other machine holds case 1 while this one, not waiting, tries to make case 2.
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    // Without this the call below would wait for a lock that this same test releases only
    // afterwards.
    s->database()->setWaitForLocks(false);
    // The lock held is on case 1, not on the row to be made, and that is enough to refuse the new
    // case.
    const CreateResult r = createCase({Kind::Requisition, {}, {}, {}, {}}, 2, QDate(2024, 1, 8));
    EXPECT_EQ(r.outcome, CreateOutcome::LockRefused);
    ASSERT_TRUE(r.notice);
    EXPECT_EQ(*r.notice, notices::kLockRefused);
    EXPECT_EQ(table(data::master1())->reccount(), 1);
    // The counter still stands at 1, so the refused attempt used up no id and the second try below
    // gets 2.
    EXPECT_EQ(field(*table(data::address()), 1, QStringLiteral("nomaster")), db::Value(1));
    EXPECT_FALSE(table(data::address())->holdsAny());
    other.unlock(QStringLiteral("master1"), kYear, 1);
    EXPECT_EQ(createCase({Kind::Requisition, {}, {}, {}, {}}, 2, QDate(2024, 1, 8)).outcome,
              CreateOutcome::Created);
    // The start-date chooser's own date likewise keeps nothing while the settings row is held.
    ASSERT_TRUE(other.lock(QStringLiteral("address"), kYear, 1));
    // Waiting for locks is still switched off from above, so this too returns at once with the
    // notice.
    EXPECT_EQ(keepStartDate(QDate(2024, 5, 2)), notices::kLockRefused);
    // Still the year's first day: neither the refused date nor the 8 January of the cases made
    // above was kept as the last chosen.
    EXPECT_EQ(startDates().last, QDate(2023, 10, 1));
    other.unlock(QStringLiteral("address"), kYear, 1);
}

TEST_F(NewCaseTest, IdsGoOnAfterAYearOfManyCases) {
    start();
    fillCases(*s->database(), kYear, 400, QDate(2023, 10, 2));
    EXPECT_EQ(expectedId(), 401);
    // The id grows to three digits and bar1 keeps its six; the rows already stored stay as they
    // were.
    EXPECT_EQ(createCase({Kind::Requisition, {}, {}, {}, {}}, 401, QDate(2024, 1, 8)).id, 401);
    EXPECT_EQ(stored(401, "bar1").toText(), QStringLiteral("000401"));
    EXPECT_EQ(stored(400, "idno"), db::Value(400));
    EXPECT_EQ(stored(2, "typebj").toText(), kindText(Kind::Hire));
}

TEST_F(NewCaseTest, TheOwnStartDateBecomesTheYearsLastChosen) {
    start();
    // No notice means the date was kept; a refused lock would return one.
    EXPECT_FALSE(keepStartDate(QDate(2024, 5, 2)));
    EXPECT_EQ(startDates().last, QDate(2024, 5, 2));
    EXPECT_EQ(startDateTitle(QStringLiteral("67")),
              QStringLiteral("กำหนด วัน/เดือน/ปี เริ่มต้นให้กับรายการใหม่  ปีงบประมาณ 67"));
}

} // namespace
} // namespace mrv::test
