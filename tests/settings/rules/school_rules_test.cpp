// The school and year-values forms' rules without a widget: what a save writes, and what it refuses
// when another machine changed a row after this one read it.
#include "core/notice.h"
#include "core/session.h"
#include "core/sharedrows.h"
#include "core/workdata.h"
#include "data/address.h"
#include "data/kaddress.h"
#include "settings/school.h"
#include "settings/yearvalues.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/yearfixture.h"
#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

// Runs the save functions of the school and year-values settings against an installation on disk
// with year 65, while a second machine writes to the same tables. The saves work on the shared
// rows behind kaddressRow() and addressRow(), and the tests read the tables back through the
// session's database to see what was stored. The order is fixed: create the other machine, call
// start(), read the shared rows, let the other machine write, then save. The last two tests use no
// installation and check the district and province texts and the field name check.
class SchoolRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT leaves SetUp at once and gtest skips the test body, so no installation
        // is built in a folder that could not be made.
        ASSERT_TRUE(tmp.isValid());
        in = makeInstallation(tmp.path(), {65});
        // The number 2 is the one both tests hand to OtherMachine.
        addMachine(in, 2);
    }
    // Make the other machine first: it must not inherit this process's engine.
    void start() {
        startSession(*s, in);
        usedata();
        openYear(QStringLiteral("65"));
    }
    // Reads record 1 through a table taken from the database, not through the shared cursors, so a
    // value that only sits in a cursor's buffer does not pass for a stored one. Year 0 is passed
    // for kaddress, which belongs to no year.
    db::Value stored(const db::TableDef& def, int yy, const QString& field) {
        auto t = s->database()->table(def, yy);
        return t->readField(1, def.fieldIndex(field));
    }
    // Cuts the blanks at both ends, so a padded field equals its plain text and a field of blanks
    // counts as empty.
    QString storedText(const db::TableDef& def, int yy, const QString& field) {
        return stored(def, yy, field).toText().trimmed();
    }
    bool anyLockHeld() { return kaddressRow().table().holdsAny() || addressRow().table().holdsAny(); }

    // Members are destroyed in reverse order: the session ends before the folder holding its files
    // is removed.
    QTemporaryDir tmp;
    Installation in;
    TestSession s;
};

TEST_F(SchoolRulesTest, YearValuesAreSavedOrRefusedWhenAnotherMachineChangedTheRow) {
    OtherMachine other(in, 2);
    start();
    addressRow().revert();
    namespace yv = settings::yearvalues;
    EXPECT_TRUE(yv::save(QStringLiteral("10.00"), QStringLiteral("2567")));
    EXPECT_EQ(stored(data::address(), 65, QStringLiteral("pasee")), db::Value(Decimal("10.00")));
    // The box texts are stored as numbers, so the text "2567" comes back as Decimal(2567).
    EXPECT_EQ(stored(data::address(), 65, QStringLiteral("y_bokoso")), db::Value(Decimal(2567)));
    EXPECT_FALSE(anyLockHeld());

    // Another machine writes the row after this one read it: nothing is written, the row is read
    // again as stored and no lock stays.
    other.write(QStringLiteral("address"), 65, 1, {{QStringLiteral("nomaster"), 4}});
    // The other machine touched only nomaster, neither of the two fields saved here, and the save
    // is still refused: a change anywhere in the row counts.
    EXPECT_FALSE(yv::save(QStringLiteral("7.00"), QStringLiteral("2568")));
    EXPECT_EQ(stored(data::address(), 65, QStringLiteral("pasee")), db::Value(Decimal("10.00")));
    EXPECT_EQ(stored(data::address(), 65, QStringLiteral("y_bokoso")), db::Value(Decimal(2567)));
    // The refused 7.00 and 2568 must not stay pending in the shared row.
    EXPECT_FALSE(addressRow().modified());
    EXPECT_EQ(addressRow().number(QStringLiteral("nomaster")), Decimal(4));
    EXPECT_FALSE(anyLockHeld());
    // Read afresh, the next save goes through.
    EXPECT_TRUE(yv::save(QStringLiteral("7.00"), QStringLiteral("2568")));
    EXPECT_EQ(stored(data::address(), 65, QStringLiteral("y_bokoso")), db::Value(Decimal(2568)));

    // The limit lies between 99.99 and 100.
    EXPECT_TRUE(yv::vatRateFits(QStringLiteral("99.99")));
    EXPECT_FALSE(yv::vatRateFits(QStringLiteral("100")));
    EXPECT_TRUE(yv::academicYearAllowed(QStringLiteral("2579")));
    EXPECT_FALSE(yv::academicYearAllowed(QStringLiteral("2580")));
    EXPECT_FALSE(yv::academicYearAllowed(QStringLiteral("")));
}

TEST_F(SchoolRulesTest, BothRowsAreWrittenTogetherOrNeither) {
    OtherMachine other(in, 2);
    start();
    namespace sc = settings::school;
    // Both rows have to be read before the other machine writes. Read later, they would already
    // hold its values and the save would find nothing to refuse.
    for (db::Cursor* c : {&kaddressRow(), &addressRow()}) {
        c->revert();
        c->top();
    }
    const sc::BoxTexts school = {{sc::kName, QStringLiteral("โรงเรียนใหม่")},
                                 {sc::kTelephone, QStringLiteral("043-1")}};
    const sc::BoxTexts year = {{QStringLiteral("coderr"), QStringLiteral("รร.")}};

    struct Case {
        const char* name;
        const char* otherTable; // the row another machine writes after this one read both
        // A refusal tells which of the two rows had changed.
        sc::Saved saved;
    };
    // Both cases run in one session, so the second starts from whatever the first refusal left
    // behind.
    for (const Case& c : {Case{"school row changed", "kaddress", sc::Saved::SchoolRowChanged},
                          Case{"year row changed", "address", sc::Saved::YearRowChanged}}) {
        const QString table = QString::fromLatin1(c.otherTable);
        // For address this writes nomaster = 9 in year 65, for kaddress idschool = "1040" in year
        // 0.
        other.write(
            table, table == QLatin1String("address") ? 65 : 0, 1,
            {{table == QLatin1String("address") ? QStringLiteral("nomaster") : QStringLiteral("idschool"),
              table == QLatin1String("address") ? db::Value(Decimal(9))
                                                : db::Value(QStringLiteral("1040"))}});
        EXPECT_EQ(sc::save(school, year), c.saved) << c.name;
        // Both tables are checked in both cases: when only the year row changed, the untouched
        // school row must stay unwritten as well.
        EXPECT_EQ(storedText(data::kaddress(), 0, QStringLiteral("schoolname")), kTestSchool) << c.name;
        EXPECT_TRUE(storedText(data::address(), 65, QStringLiteral("coderr")).isEmpty()) << c.name;
        EXPECT_FALSE(kaddressRow().modified()) << c.name;
        EXPECT_FALSE(addressRow().modified()) << c.name;
        EXPECT_FALSE(anyLockHeld()) << c.name;
        // The session keeps its own copy of the school name, which may change only when the row is
        // really written.
        EXPECT_EQ(s->school, kTestSchool) << c.name;
    }
    // The failed rows were read again: the next save writes both, and only the boxes that changed.
    EXPECT_EQ(sc::save(school, year), sc::Saved::Both);
    EXPECT_EQ(storedText(data::kaddress(), 0, QStringLiteral("schoolname")), QStringLiteral("โรงเรียนใหม่"));
    // The 1040 here and the 9 in nomaster came from the other machine and were not among the
    // boxes. Writing back whole rows from an old reading would lose them.
    EXPECT_EQ(storedText(data::kaddress(), 0, QStringLiteral("idschool")), QStringLiteral("1040"));
    EXPECT_EQ(storedText(data::address(), 65, QStringLiteral("coderr")), QStringLiteral("รร."));
    EXPECT_EQ(stored(data::address(), 65, QStringLiteral("nomaster")), db::Value(Decimal(9)));
    EXPECT_EQ(s->school, QStringLiteral("โรงเรียนใหม่"));
    EXPECT_FALSE(anyLockHeld());
}

TEST(SchoolPlaceRules, DistrictAndProvinceKeepTheirLeadingWords) {
    namespace sc = settings::school;
    // Only "2" gives place 2; other texts, blank and empty ones included, fall back to 1.
    EXPECT_EQ(sc::placeOf(QStringLiteral("2")), 2);
    for (const char* other : {"1", "7", " ", ""})
        EXPECT_EQ(sc::placeOf(QString::fromLatin1(other)), 1) << other;
    struct Case {
        int place;
        QString typed, district, province;
    };
    // A district text is kept when it begins with a word of its place, otherwise only the bare
    // word is left: "เขตบางรัก" becomes "อำเภอ" for place 1 but stays whole for place 2. The same
    // typed text is no province, so checkedProvince falls back to the province word of the place.
    for (const Case& c :
         {Case{1, "อำเภอพล", "อำเภอพล", "จังหวัด"}, Case{1, "กิ่งอำเภอโนนศิลา", "กิ่งอำเภอโนนศิลา", "จังหวัด"},
          Case{1, "เขตบางรัก", "อำเภอ", "จังหวัด"}, Case{2, "เขตบางรัก", "เขตบางรัก", "กรุงเทพมหานคร"},
          Case{2, "อำเภอเมือง", "เขต", "กรุงเทพมหานคร"}}) {
        EXPECT_EQ(sc::checkedDistrict(c.typed, c.place), c.district) << c.typed.toStdString();
        EXPECT_EQ(sc::checkedProvince(c.typed, c.place), c.province) << c.typed.toStdString();
    }
    // The loop passes only district texts; here a text that does begin with the province word is
    // kept whole.
    EXPECT_EQ(sc::checkedProvince(QStringLiteral("จังหวัดขอนแก่น"), 1), QStringLiteral("จังหวัดขอนแก่น"));
    EXPECT_EQ(sc::checkedProvince(QStringLiteral("กรุงเทพมหานคร"), 2), QStringLiteral("กรุงเทพมหานคร"));
}

TEST(FieldNameRule, AFieldTheTableLacksStopsItsMaking) {
    // The name lacks its last letter. Throwing in the constructor brings a misspelt field to light
    // before anything is read or written with it.
    EXPECT_THROW(FieldName(data::kaddress, "schoolnam"), std::logic_error);
    const FieldName name(data::kaddress, "schoolname");
    EXPECT_EQ(name.def().width, 50);
}

} // namespace
} // namespace mrv::test
