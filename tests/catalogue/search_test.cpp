// The prefix and suffix rules of the searches and the search dialogs' steps.
#include "catalogue/matching.h"
#include "catalogue/search.h"

#include "catalogue_fixture.h"

namespace mrv::test {
namespace {

using catalogue::SearchRun;

// Checks the search rules first as bare filters and then through whole search dialogs. The rule
// tests run a filter over a cursor of their own and compare the rows it lets through, in code
// order. The dialog tests drive a SearchRun over the session's typd1 and typd11 cursors, so
// pointer, filter and dta slots are shared with the caller and are checked again after a choice or
// a cancel.
class Search : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        seed();
        start();
    }
    // Gives 15 types, 11 with names and 4 with codes picked for the suffix rule, and 5 kinds. The
    // counts in the tests rest on these numbers.
    void seed() {
        auto d = machine(1);
        int n = 0;
        // The names include leading blanks and the characters %, _ and ', which must count as
        // plain text in a search.
        for (const char* name : {"กระดาษ", "กระดาษถ่ายเอกสาร", "  กาว", "ปากกา 100%", "ดินสอ_2B", "เทป'ใส",
                                 "%ลด", " ก ขาว", " กข", " ก", "แฟ้ม"})
            addType(*d, Register::Consumables, catalogue::typeCode(++n), QString::fromUtf8(name));
        for (int code : {12, 21, 112, 101})
            addType(*d, Register::Consumables, catalogue::typeCode(code),
                    QStringLiteral("ประเภทที่ %1").arg(code));
        for (const char* kind : {"0000005", "0000015", "0000051", "0000150"})
            addKind(*d, Register::Consumables, "00001", kind, QStringLiteral("ชนิด ") + kind);
        // The same kind code under another type: a kind search that lost its type condition would
        // find it as well.
        addKind(*d, Register::Consumables, "00002", "0000005", "ชนิดของประเภทอื่น");
    }

    // The codes (or names) of the rows a condition lets through, in code order.
    QStringList passing(const QString& alias, const db::Filter& f, const QString& field) {
        // A separate cursor keeps the filter and the walk away from the session's own cursor for
        // the alias.
        db::Cursor c(engine().table(work(alias).def()));
        c.setOrder(alias == "typd1" ? "typd1nd1" : "typd11nd1");
        c.setFilter(f);
        QStringList out;
        for (bool ok = c.top(); ok; ok = c.next())
            out << rtrim(c.text(field));
        return out;
    }
};

TEST_F(Search, NamePrefixComparesTheLeadingCharactersBlanksIncluded) {
    struct Case {
        const char* typed;
        QStringList names;
    };
    // The number of characters compared is the length of the text without its outer blanks, but
    // they are taken from the start of the box as typed. "  กาว" counts 3, so the names must begin
    // with "  ก": two blanks and one letter.
    const Case cases[] = {
        {"กระดาษ", {"กระดาษ", "กระดาษถ่ายเอกสาร"}},
        {"กระดาษ   ", {"กระดาษ", "กระดาษถ่ายเอกสาร"}}, // blanks after the text are not counted
        {"ดาษ", {}},                                  // letters from the middle find nothing
        {"  กาว", {"  กาว"}},
        {"  ก", {"  กาว", " ก ขาว", " กข", " ก"}}, // n = 1: the box's first character, a blank
        {" ก ข", {" ก ขาว", " ก"}},                // " ก " : the name " ก" blank-filled begins so too
        {" กข", {" ก ขาว", " กข", " ก"}},          // n = 2: " ก"
        // Typed wildcard and quote characters match only themselves.
        {"%", {"%ลด"}},
        {"_", {}},
        {"'", {}},
        {"ดินสอ_", {"ดินสอ_2B"}},
        {"เทป'", {"เทป'ใส"}},
        {"ปากกา 100%", {"ปากกา 100%"}},
        {"'; DELETE FROM typd1; --", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(passing("typd1",
                          catalogue::prefixRule(data::typd1(), "typepd1", QString::fromUtf8(c.typed)),
                          "typepd1"),
                  c.names);
    }
    // With blanks alone the count is 0, so no name is held back and all 15 types pass.
    EXPECT_EQ(passing("typd1", catalogue::prefixRule(data::typd1(), "typepd1", "   "), "idno").size(), 15);
    // The typed statement was compared as a text, so the table still has all its rows.
    EXPECT_EQ(engine().table(data::typd1())->reccount(), 15);
}

TEST_F(Search, CodeSuffixMatchesTheEnd) {
    auto& types = engine().table(data::typd1()).operator*();
    struct Case {
        const char* typed;
        QStringList codes;
    };
    // Outer blanks are dropped before the comparison. "1" finds 00021 but not 00112, which ends in
    // 2, and "_1" finds nothing because the underscore stands for itself.
    const Case cases[] = {
        {"1", {"00001", "00011", "00021", "00101"}},
        {"12", {"00012", "00112"}},
        {" 12 ", {"00012", "00112"}},
        {"00001", {"00001"}},
        {"000001", {}}, // longer than the code
        {"%", {}},
        {"_1", {}},
        {"'", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(
            passing("typd1", catalogue::suffixRule(types, {}, "idno", QString::fromUtf8(c.typed)), "idno"),
            c.codes);
    }
    // Within a type: kind code 5 of the pointed type only.
    auto& kinds = engine().table(data::typd11()).operator*();
    const db::Filter type1 = db::Filter::eq("typepd1", QStringLiteral("00001"));
    // 0000051 and 0000150 contain a 5 but do not end in it. The 0000005 of type 00002 would appear
    // as a third row without the type condition.
    EXPECT_EQ(passing("typd11", type1 && catalogue::suffixRule(kinds, type1, "chanit", "5"), "chanit"),
              QStringList({"0000005", "0000015"}));
}

TEST_F(Search, TypeSearchChoosesOrGoesBack) {
    db::Cursor& types = work("typd1");
    types.setOrder("typd1nd1");
    ASSERT_TRUE(types.seek({QStringLiteral("00004")}));
    const qint64 opened = types.recno();
    {
        SearchRun run(catalogue::typeSearch(Register::Consumables));
        // Opening the search already stores the caller's record number in slot 4; a cancel leaves
        // it there and a choice replaces it.
        EXPECT_EQ(s->dta(4), db::Value(opened));
        // Box 0 searches by the end of the code, box 1 by the beginning of the name. The pointer
        // goes to the first row found.
        run.type(0, "12");
        EXPECT_EQ(types.text("idno"), "00012");
        EXPECT_EQ(types.count(), 2);
        run.type(0, "99");
        EXPECT_TRUE(types.eof()); // an empty list; moving and typing still work
        // Moving to the last row drops the typed condition: all 15 types are listed again, and
        // 00112 is the highest code.
        run.last();
        EXPECT_EQ(types.text("idno"), "00112");
        EXPECT_EQ(types.count(), 15);
        run.cancel();
    }
    // The search moved the session's own cursor, so a cancel has to bring back the record and
    // clear the filter.
    EXPECT_EQ(types.recno(), opened);
    EXPECT_TRUE(types.filter().isEmpty());
    EXPECT_EQ(s->dta(4), db::Value(opened));

    SearchRun run(catalogue::typeSearch(Register::Consumables));
    run.type(1, "แฟ้");
    const qint64 file = types.recno();
    EXPECT_EQ(rtrim(types.text("typepd1")), "แฟ้ม");
    // The list now holds just the type found by name, so the record the search opened on is
    // refused. The run stays open, and the next choice succeeds.
    EXPECT_FALSE(run.choose(opened)); // not listed now
    EXPECT_TRUE(run.choose(file));
    EXPECT_EQ(types.recno(), file);
    EXPECT_TRUE(types.filter().isEmpty());
    EXPECT_EQ(s->dta(4), db::Value(file));
}

TEST_F(Search, KindSearchStaysWithinTheType) {
    db::Cursor& types = work("typd1");
    db::Cursor& kinds = work("typd11");
    types.setOrder("typd1nd1");
    kinds.setOrder("typd11nd1");
    ASSERT_TRUE(types.seek({QStringLiteral("00001")}));
    ASSERT_TRUE(kinds.seek({QStringLiteral("00001"), QStringLiteral("0000051")}));
    // Building the definition already reads the pointed type and stores its code in slot 34,
    // before any SearchRun exists. The types cursor must therefore stand on the right type first.
    const catalogue::SearchDef def = catalogue::kindSearch(Register::Consumables);
    EXPECT_EQ(s->dta(34), db::Value(QStringLiteral("00001")));
    EXPECT_EQ(def.typeCode, "00001");
    EXPECT_EQ(rtrim(def.typeName), "กระดาษ");
    SearchRun run(def);
    EXPECT_EQ(kinds.text("chanit"), "0000051"); // the list opens on the caller's kind
    run.type(0, "5");
    EXPECT_EQ(kinds.count(), 2);
    // Moving to the first row drops the typed suffix but not the type: 4 kinds of 00001, not all 5
    // seeded.
    run.first();
    EXPECT_EQ(kinds.count(), 4);
    // Of the type's four codes, 0000150 alone ends in 50, so the pointer is on the row to choose.
    run.type(0, "50");
    ASSERT_TRUE(run.choose(kinds.recno()));
    EXPECT_EQ(kinds.text("chanit"), "0000150");
    // The caller's kind list keeps showing the type's kinds only.
    EXPECT_EQ(kinds.count(), 4);
}

} // namespace
} // namespace mrv::test
