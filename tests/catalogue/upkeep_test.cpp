// Names, kind details, yearly levels and reference prices as the catalogue form writes them.
#include "catalogue/upkeep.h"

#include "catalogue_fixture.h"

namespace mrv::test {
namespace {

using catalogue::Level;
using catalogue::WriteOutcome;
using catalogue::YearlyLevel;

// Works on one database of machine 1, holding two consumable types and one kind. No durable rows
// are added here: the fixed durable types and kinds that the tests name by row number are already
// present.
class Upkeep : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        d = machine(1);
        addType(*d, Register::Consumables, "00001", "วัสดุสำนักงาน");
        addType(*d, Register::Consumables, "00002", "ที่ดิน"); // a fixed durable name in the other register
        // Year 66's balance is seeded with 7.00 while year 65 has none, so a test that writes year
        // 65 can show that the neighbouring year's field was left alone.
        kindRecno = addKind(*d, Register::Consumables, "00001", "0000001", "กระดาษ A4",
                            {{"unit", "รีม"}, {"konglear66", Decimal("7.00")}});
    }
    // A cursor on a register's table, on its record `recno`.
    std::unique_ptr<db::Cursor> at(db::Database& on, const db::TableDef& def, qint64 recno) {
        // The check on go() is an EXPECT, not an ASSERT, because an ASSERT can only return from a
        // void function. On a wrong record number the test fails but the cursor is still returned.
        auto c = std::make_unique<db::Cursor>(on.table(def));
        EXPECT_TRUE(c->go(recno));
        return c;
    }
    std::unique_ptr<db::Database> d;
    qint64 kindRecno = 0;
};

// One edit of a name: `typed` goes into the cursor, `stored` is what the table must hold
// afterwards. The two differ where the edit is refused. Outcome Stored does not mean the typed
// name won: "   " typed over "กระดาษ A4" gives Stored, yet the table still holds "กระดาษ A4".
struct RenameCase {
    const char* name;
    Register reg;
    Level level;
    qint64 recno; // of the seeded rows
    QString typed;
    WriteOutcome outcome;
    QString stored;
};
// GoogleTest finds this overload by argument type and uses it in failure messages. Without it a
// case would be printed as raw bytes.
void PrintTo(const RenameCase& c, std::ostream* os) {
    *os << c.name;
}

class Rename : public Upkeep, public ::testing::WithParamInterface<RenameCase> {};

// Follows the order of a form edit: note the old name, put the new one in the cursor, then let
// finishRename decide. Afterwards the cursor must have no pending change, the table must hold the
// expected name and no lock may remain.
TEST_P(Rename, KeepsBlankAndFixedNames) {
    const RenameCase& c = GetParam();
    const auto& def = catalogue::registerDef(c.reg);
    const db::TableDef& table = c.level == Level::Type ? *def.typeTable : *def.kindTable;
    auto cur = at(*d, table, c.recno);
    const QString field = catalogue::nameField(c.reg, c.level);
    // Has to be read before set(), because finishRename needs the name as it was before the edit,
    // both to recognise an unchanged name and to put back a blank or protected one.
    const QString noted = cur->text(field);
    cur->set(field, c.typed);
    EXPECT_EQ(catalogue::finishRename(*cur, c.reg, c.level, noted), c.outcome);
    EXPECT_FALSE(cur->modified());
    EXPECT_EQ(text(*d, table, c.recno, field), c.stored);
    EXPECT_FALSE(d->table(table)->holdsAny());
}

// Durable rows 1-2 are the fixed types, 1-3 the fixed kinds; consumable type 2 is named "ที่ดิน".
const RenameCase kRenameCases[] = {
    {"TypeRenamed", Register::Consumables, Level::Type, 1, "วัสดุงานบ้าน", WriteOutcome::Stored, "วัสดุงานบ้าน"},
    {"KindRenamed", Register::Consumables, Level::Kind, 1, "กระดาษ A4 80 แกรม", WriteOutcome::Stored,
     "กระดาษ A4 80 แกรม"},
    {"SameNameWritesNothing", Register::Consumables, Level::Type, 1, "วัสดุสำนักงาน", WriteOutcome::Unchanged,
     "วัสดุสำนักงาน"},
    {"BlankNameKeepsTheOld", Register::Consumables, Level::Kind, 1, "   ", WriteOutcome::Stored, "กระดาษ A4"},
    {"LandTypeKeepsItsName", Register::Durable, Level::Type, 1, "ที่ดินและอาคาร", WriteOutcome::Stored, "ที่ดิน"},
    {"BuildingsTypeKeepsItsName", Register::Durable, Level::Type, 2, "อาคาร", WriteOutcome::Stored,
     "อาคาร/สิ่งปลูกสร้าง"},
    {"BuildingKindKeepsItsName", Register::Durable, Level::Kind, 2, "อาคารเรียน", WriteOutcome::Stored,
     "อาคาร"},
    {"ConstructionKindKeepsItsName", Register::Durable, Level::Kind, 3, "รั้ว", WriteOutcome::Stored,
     "สิ่งปลูกสร้าง"},
    // The protection goes by the durable register's names, not by codes or the other register.
    {"FixedNameInConsumablesIsOrdinary", Register::Consumables, Level::Type, 2, "วัสดุเกษตร",
     WriteOutcome::Stored, "วัสดุเกษตร"},
};

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits, without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Names, Rename, ::testing::ValuesIn(kRenameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Shows that protection follows the name a durable type has at the moment, not its row or code: an
// ordinary type becomes protected once it is renamed to a fixed name.
TEST_F(Upkeep, ADurableTypeGivenAFixedNameKeepsItFromThenOn) {
    const qint64 recno = addType(*d, Register::Durable, "00003", "ครุภัณฑ์สำนักงาน");
    auto cur = at(*d, data::typd3(), recno);
    cur->set("typepd3", QStringLiteral("ที่ดิน"));
    // An ASSERT, since the second half means nothing unless the fixed name was really stored
    // first.
    ASSERT_EQ(catalogue::finishRename(*cur, Register::Durable, Level::Type, "ครุภัณฑ์สำนักงาน"),
              WriteOutcome::Stored);
    cur->set("typepd3", QStringLiteral("ครุภัณฑ์สำนักงาน"));
    // The noted name is now the fixed "ที่ดิน", so the typed name is dropped and the noted one
    // kept. The outcome is still Stored, as in the table of rename cases.
    EXPECT_EQ(catalogue::finishRename(*cur, Register::Durable, Level::Type, "ที่ดิน"), WriteOutcome::Stored);
    EXPECT_EQ(text(*d, data::typd3(), recno, "typepd3"), "ที่ดิน");
}

// The conflict covers the row, not the field: the other machine changes `size` while this one
// edits a name or `place`, and the edit is still dropped.
TEST_F(Upkeep, AnEditOfARowAnotherMachineChangedIsThrownAway) {
    auto other = machine(2);
    // The first pass goes through finishRename, the second through finishDetailEdit. They write
    // different sizes, A5 and then B5, so the second pass also makes a real change to the row and
    // not a rewrite of the same value.
    for (bool detail : {false, true}) {
        SCOPED_TRACE(detail ? "detail" : "name");
        // A new cursor for each pass, so that it starts from the row as the previous pass left it,
        // with no edit pending.
        auto cur = at(*d, data::typd11(), kindRecno);
        const QString field = detail ? QStringLiteral("place") : QStringLiteral("n_chanit");
        const QString noted = cur->text(field);
        // The edit must be pending in the cursor before the other machine writes. That makes the
        // cursor's copy of the row out of date when the edit is finished.
        cur->set(field, QStringLiteral("ตู้เหล็ก"));
        // Another machine changes another field of the same row meanwhile.
        other->table(data::typd11())->write(kindRecno, {{"size", detail ? "B5" : "A5"}});
        const WriteOutcome got =
            detail ? catalogue::finishDetailEdit(*cur, field, noted)
                   : catalogue::finishRename(*cur, Register::Consumables, Level::Kind, noted);
        EXPECT_EQ(got, WriteOutcome::Conflict);
        // Trailing blanks are cut from the noted text before it is compared with the stored text.
        EXPECT_EQ(text(*d, data::typd11(), kindRecno, field), rtrim(noted));
        EXPECT_EQ(cur->text("size").trimmed(), detail ? "B5" : "A5"); // the cursor shows what is stored
        EXPECT_FALSE(d->table(data::typd11())->holdsAny());
    }
}

// Unlike names, details may be emptied: a blank unit replaces "รีม" instead of bringing it back.
TEST_F(Upkeep, DetailEditsAcceptAnyContent) {
    auto cur = at(*d, data::typd11(), kindRecno);
    cur->set("unit", QStringLiteral(""));
    EXPECT_EQ(catalogue::finishDetailEdit(*cur, "unit", "รีม"), WriteOutcome::Stored);
    EXPECT_EQ(text(*d, data::typd11(), kindRecno, "unit"), "");
    // Typing a code and clearing it again ends at the noted blank value. The result is Unchanged,
    // and the cursor must not be left marked as modified although it was set twice.
    cur->set("code", QStringLiteral("ST-001"));
    cur->set("code", QStringLiteral(""));
    EXPECT_EQ(catalogue::finishDetailEdit(*cur, "code", ""), WriteOutcome::Unchanged);
    EXPECT_FALSE(cur->modified());
}

// Runs the steps in order on one row, so each step's `noted` is the value the same level was left
// with before, such as 120.50 after the first step.
TEST_F(Upkeep, YearlyLevelsAreWrittenForTheirYearOnly) {
    auto cur = at(*d, data::typd11(), kindRecno);
    // `stored` is expected both in the table and in the cursor after the step, also when the value
    // is refused.
    struct Step {
        YearlyLevel level;
        int yy;
        const char* value;
        const char* noted;
        WriteOutcome outcome;
        const char* stored;
    };
    // Accepted values run from 0 to 999999999.99. -5 and 1000000000 fall outside, come back as
    // Unchanged and leave 120.50 in place; 0 is a proper value and replaces it.
    const Step steps[] = {
        {YearlyLevel::Highest, 65, "120.50", "0", WriteOutcome::Stored, "120.50"},
        {YearlyLevel::Highest, 65, "-5", "120.50", WriteOutcome::Unchanged, "120.50"},
        {YearlyLevel::Highest, 65, "1000000000", "120.50", WriteOutcome::Unchanged, "120.50"},
        {YearlyLevel::Highest, 65, "0", "120.50", WriteOutcome::Stored, "0"},
        // No rule between the levels: a lowest level above the highest is taken.
        {YearlyLevel::Lowest, 65, "999999999.99", "0", WriteOutcome::Stored, "999999999.99"},
        {YearlyLevel::BroughtForward, 65, "12", "0", WriteOutcome::Stored, "12"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.value);
        EXPECT_EQ(catalogue::setYearlyLevel(*cur, s.level, s.yy, Decimal(s.value), Decimal(s.noted)),
                  s.outcome);
        EXPECT_EQ(stored(*d, data::typd11(), kindRecno, catalogue::yearlyField(s.level, s.yy)),
                  db::Value(Decimal(s.stored)));
        // The cursor must agree with the table, so a refused value does not linger on the form.
        EXPECT_EQ(cur->number(catalogue::yearlyField(s.level, s.yy)), Decimal(s.stored));
    }
    // Year 66's brought-forward balance is its own.
    EXPECT_EQ(stored(*d, data::typd11(), kindRecno, "konglear66"), db::Value(Decimal("7")));
    // The year argument picks the field: 12 was written for year 65 by the last step, while year
    // 66 still gives the seeded 7.
    const catalogue::KindDetails k65 = catalogue::kindDetails(*cur, Register::Consumables, 65);
    EXPECT_EQ(k65.broughtForward, Decimal(12));
    EXPECT_EQ(catalogue::kindDetails(*cur, Register::Consumables, 66).broughtForward, Decimal(7));
}

// Here the last write wins, in contrast to renames and detail edits. The cursor noted 0, the other
// machine stored 3, and setting 4 gives Stored and not Conflict.
TEST_F(Upkeep, AYearlyLevelOverwritesAnotherMachinesValue) {
    auto other = machine(2);
    auto cur = at(*d, data::typd11(), kindRecno);
    other->table(data::typd11())->write(kindRecno, {{"n_low65", Decimal(3)}});
    EXPECT_EQ(catalogue::setYearlyLevel(*cur, YearlyLevel::Lowest, 65, Decimal(4), Decimal(0)),
              WriteOutcome::Stored);
    EXPECT_EQ(stored(*d, data::typd11(), kindRecno, "n_low65"), db::Value(Decimal(4)));
}

// A year's twelve prices share one text field, so setting one price rewrites the complete string
// from the boxes passed in. The boxes therefore decide what the other eleven slices become.
TEST_F(Upkeep, OnePriceRewritesTheWholeYearFromTheBoxes) {
    auto cur = at(*d, data::typd11(), kindRecno);
    catalogue::ReferencePrices boxes = catalogue::kindDetails(*cur, Register::Consumables, 65).prices;
    for (const Decimal& p : boxes)
        EXPECT_EQ(p, Decimal(0)); // never set: all twelve read as 0

    // Left unchanged: nothing written, the stored string stays blank.
    EXPECT_EQ(catalogue::setReferencePrice(*cur, 65, 2, Decimal(0), boxes), WriteOutcome::Unchanged);
    EXPECT_EQ(text(*d, data::typd11(), kindRecno, "pklang65"), "");
    // A negative price is refused in the same way as an unchanged one, and the field stays blank
    // instead of being filled with zeros.
    EXPECT_EQ(catalogue::setReferencePrice(*cur, 65, 2, Decimal("-1"), boxes), WriteOutcome::Unchanged);
    EXPECT_EQ(text(*d, data::typd11(), kindRecno, "pklang65"), "");

    EXPECT_EQ(catalogue::setReferencePrice(*cur, 65, 2, Decimal("12.50"), boxes), WriteOutcome::Stored);
    // One slice is 12 characters, right-aligned with two decimals. Price 2 lands in the second
    // slice, so the string is one zero slice, 12.50, then ten zero slices.
    const QString zero = QStringLiteral("        0.00");
    EXPECT_EQ(cur->text("pklang65"), zero + QStringLiteral("       12.50") + zero.repeated(10));
    EXPECT_EQ(text(*d, data::typd11(), kindRecno, "pklang66"), "");

    // The boxes as loaded before another machine set slice 8: slice 8 is written back as loaded.
    boxes = catalogue::kindDetails(*cur, Register::Consumables, 65).prices;
    // A copy, so that the other machine's price goes into the table while `boxes` keeps 0 at index
    // 7, which is slice 8.
    catalogue::ReferencePrices theirs = boxes;
    theirs[7] = Decimal("11.68");
    machine(2)->table(data::typd11())->write(kindRecno, {{"pklang65", catalogue::packPrices(theirs)}});
    EXPECT_EQ(catalogue::setReferencePrice(*cur, 65, 12, Decimal("999999999.99"), boxes),
              WriteOutcome::Stored);
    const catalogue::ReferencePrices now = catalogue::kindDetails(*cur, Register::Consumables, 65).prices;
    EXPECT_EQ(now[1], Decimal("12.50"));
    // The 11.68 is gone: storing price 12 packed the boxes as they were loaded, with 0 for slice
    // 8. Price 2 survived because the boxes were reloaded after it was stored.
    EXPECT_EQ(now[7], Decimal(0));
    EXPECT_EQ(now[11], Decimal("999999999.99"));
}

TEST(Prices, PackedSlicesReadBackExactly) {
    // The braces set the untouched prices to their default value, so that the array can be
    // compared as a whole after the round trip.
    catalogue::ReferencePrices p{};
    p[0] = Decimal("1234.56");
    p[5] = Decimal("0.01");
    p[6] = Decimal("999999999.99");
    p[11] = Decimal("7");
    const QString packed = catalogue::packPrices(p);
    // Twelve slices of 12 characters. An ASSERT, because the offsets below depend on it: slice 12
    // starts at 11 x 12 = 132.
    ASSERT_EQ(packed.size(), 144);
    EXPECT_EQ(packed.mid(0, 12), "     1234.56");
    EXPECT_EQ(packed.mid(132, 12), "        7.00");
    EXPECT_EQ(catalogue::unpackPrices(packed), p);
    // Blank slices and a short string read as 0.
    const catalogue::ReferencePrices partly = catalogue::unpackPrices(QString(12, ' ') + "        3.25");
    // The string has 24 characters: a blank slice, then 3.25. Slice 3 lies past its end and must
    // read as 0 without failing.
    EXPECT_EQ(partly[0], Decimal(0));
    EXPECT_EQ(partly[1], Decimal("3.25"));
    EXPECT_EQ(partly[2], Decimal(0));
    // Source s is slice s including VAT and s + 6 without.
    EXPECT_EQ(catalogue::priceSlice(2, true), 2);
    EXPECT_EQ(catalogue::priceSlice(2, false), 8);
}

} // namespace
} // namespace mrv::test
