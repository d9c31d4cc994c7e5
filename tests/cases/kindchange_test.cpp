// The change of kind: what the two columns show, the six fields each choice stores, and the store
// itself on a case without lines, refused once lines were added, under a refused lock and under the
// administrator's edit lock.
#include "cases/kindchange.h"

#include "cases/newcase.h"

#include "casefixture.h"

namespace mrv::test {
namespace {

using namespace cases;

using Fields = std::vector<std::pair<const char*, db::Value>>;

// Turns a short list of fields into a case row, so a test states just the fields that decide the
// kind.
CaseRow caseOf(const Fields& f) {
    db::Assignments a;
    for (const auto& [name, v] : f)
        a.emplace_back(QString::fromLatin1(name), v);
    return CaseRow::of(a);
}

// Here dyma is the number that goes with the text in typebj: 1 for a purchase, 2 for a hire, 4 for
// the other kind and 9 for a requisition. The trailing blanks in the two shorter texts below fill
// them to 7 characters.
const Fields kSpecificPurchase = {
    {"typebj", "จัดซื้อ"}, {"dyma", 1}, {"typenewold", "ซื้อของใหม่"}, {"bab", "วิธีเฉพาะเจาะจง"}};
const Fields kRepairByOwnMethod = {
    {"typebj", "จัดจ้าง"}, {"dyma", 2}, {"typenewold", "ซ่อมครุภัณฑ์เก่า"}, {"bab", "อื่นๆ"}, {"n_bab", "วิธีพิเศษ"}};
const Fields kRequisition = {{"typebj", "ใบเบิก "}, {"dyma", 9}};
const Fields kOther = {{"typebj", "อื่นๆ  "}, {"dyma", 4}, {"n_dyma", "รับโอน"}};

TEST(KindChangeColumnsTest, TheColumnsAsTheCaseStandsAndAsChosen) {
    struct Case {
        const char* what;
        Fields stored;
        // In order: kind, character, method, the name typed for the other kind and the text typed
        // for an own method. Character 2 is a repair; method 3 is the specific one and 4 the
        // case's own. Kinds without characters and methods rest on 1 and 1.
        KindColumn expected;
    };
    const Case cases[] = {
        {"a purchase by the specific method", kSpecificPurchase, {KindOption::Purchase, 1, 3, {}, {}}},
        {"a repair hire by a method of its own",
         kRepairByOwnMethod,
         {KindOption::Hire, 2, 4, {}, QStringLiteral("วิธีพิเศษ")}},
        {"another kind with its name", kOther, {KindOption::Other, 1, 1, QStringLiteral("รับโอน"), {}}},
        {"a requisition", kRequisition, {KindOption::Requisition, 1, 1, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // On opening, both columns show the stored case; choices then move the right one alone.
        const KindChange k(caseOf(c.stored));
        EXPECT_EQ(k.before(), c.expected);
        EXPECT_EQ(k.after(), c.expected);
    }
    KindChange k(caseOf(kSpecificPurchase));
    EXPECT_EQ(k.after().newCharacterCaption(), QStringLiteral("ซื้อของใหม่"));
    EXPECT_FALSE(k.after().repairOpen());
    // Ignored without an error, so the character stays at 1 until a hire opens the repair choice.
    k.chooseCharacter(2); // closed for a purchase
    EXPECT_EQ(k.after().character, 1);
    k.chooseKind(KindOption::Hire);
    EXPECT_EQ(k.after().newCharacterCaption(), QStringLiteral("จ้างทำของใหม่"));
    EXPECT_TRUE(k.after().repairOpen());
    EXPECT_EQ(k.after().method, 3); // the method stays as chosen
    // A donation has neither characters nor methods, so the method falls back from 3 to 1 and the
    // earlier choice is not kept. The left column still shows the purchase.
    k.chooseKind(KindOption::Donation);
    EXPECT_FALSE(k.after().charactersShown());
    EXPECT_FALSE(k.after().methodsShown());
    EXPECT_EQ(k.after().method, 1);
    EXPECT_EQ(k.before().kind, KindOption::Purchase);
    EXPECT_EQ(kindChangeTitle(QStringLiteral("67"), 12),
              QStringLiteral("[ ปีงบประมาณ 67 ] เปลี่ยนรหัสใบเสร็จ/ใบเบิกพัสดุ รหัสใบเสร็จ/ใบเบิกพัสดุเดิม 12"));
}

TEST(KindChangeColumnsTest, TheSixFieldsOfEachChoice) {
    struct Case {
        const char* what;
        Fields from;
        // The choices are applied in sequence, as a user would click them, and their order counts:
        // a repair can be chosen only after the kind has become a hire.
        std::function<void(KindChange&)> choose;
        // typebj, dyma, typenewold, bab, n_bab, n_dyma
        std::array<db::Value, 6> expected;
    };
    const Case cases[] = {
        {"a specific purchase into a repair hire by selection",
         kSpecificPurchase,
         [](KindChange& k) {
             k.chooseKind(KindOption::Hire);
             k.chooseCharacter(2);
             k.chooseMethod(2);
         },
         {"จัดจ้าง", 2, "ซ่อมครุภัณฑ์เก่า", "วิธีคัดเลือก", "", ""}},
        {"into the other kind with its name",
         kSpecificPurchase,
         [](KindChange& k) {
             k.chooseKind(KindOption::Other);
             k.setKindText(QStringLiteral("รับโอนจากเขต"));
         },
         {"อื่นๆ  ", 4, "", "", "", "รับโอนจากเขต"}},
        {"the other kind with its name left blank",
         kSpecificPurchase,
         [](KindChange& k) { k.chooseKind(KindOption::Other); },
         {"อื่นๆ  ", 4, "", "", "", ""}},
        {"a requisition into a purchase starts at the first method",
         kRequisition,
         [](KindChange& k) { k.chooseKind(KindOption::Purchase); },
         {"จัดซื้อ", 1, "ซื้อของใหม่", "วิธีประกาศเชิญชวนทั่วไป", "", ""}},
        {"a purchase into a requisition",
         kSpecificPurchase,
         [](KindChange& k) { k.chooseKind(KindOption::Requisition); },
         {"ใบเบิก ", 9, "", "", "", ""}},
        {"a name typed for the other kind, then a hire: the name is not stored",
         kOther,
         [](KindChange& k) {
             // The typed name belongs to the other kind. Moving on to a hire must leave n_dyma
             // empty, or the stored case would carry a name that its kind does not use.
             k.setKindText(QStringLiteral("ของขวัญ"));
             k.chooseKind(KindOption::Hire);
         },
         {"จัดจ้าง", 2, "จ้างทำของใหม่", "วิธีประกาศเชิญชวนทั่วไป", "", ""}},
        {"a repair hire into a purchase keeps its own method and its text",
         kRepairByOwnMethod,
         [](KindChange& k) { k.chooseKind(KindOption::Purchase); },
         {"จัดซื้อ", 1, "ซื้อของใหม่", "อื่นๆ", "วิธีพิเศษ", ""}},
        {"a method text typed and then another method: not stored",
         kSpecificPurchase,
         [](KindChange& k) {
             // The text belongs to method 4, so going back to method 1 has to store n_bab as
             // empty.
             k.chooseMethod(4);
             k.setMethodText(QStringLiteral("วิธีพิเศษ"));
             k.chooseMethod(1);
         },
         {"จัดซื้อ", 1, "ซื้อของใหม่", "วิธีประกาศเชิญชวนทั่วไป", "", ""}},
    };
    const char* names[] = {"typebj", "dyma", "typenewold", "bab", "n_bab", "n_dyma"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KindChange k(caseOf(c.from));
        c.choose(k);
        // The six fields are returned for each choice, with empty text where one does not apply.
        // Leaving such a field out would let the old value survive in the row.
        const db::Assignments got = kindFields(k.after());
        // Fatal, because the loop below indexes six entries.
        ASSERT_EQ(got.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(got[i].first, QString::fromLatin1(names[i]));
            EXPECT_EQ(got[i].second, c.expected[i]) << names[i];
        }
    }
}

class KindChangeTest : public CaseYearTest {};

TEST_F(KindChangeTest, StoredOnACaseWithoutLinesRefusedOnceLinesCame) {
    OtherMachine other(in, 2);
    start();
    ASSERT_EQ(
        createCase({Kind::Purchase, Character::New, Method::Specific, {}, {}}, 1, QDate(2024, 2, 4)).outcome,
        CreateOutcome::Created);
    // The whole row is kept, so the test can also prove that fields outside the six stay as they
    // were.
    const std::vector<db::Value> before = table(data::master1())->readRow(1);

    KindChange change = KindChange::open();
    EXPECT_EQ(change.idno(), 1);
    change.chooseKind(KindOption::Hire);
    change.chooseCharacter(2);
    change.chooseMethod(2);

    // Another machine holds the row: nothing stored, the screen stays.
    ASSERT_TRUE(other.lock(QStringLiteral("master1"), kYear, 1));
    // With waiting off, the store reports the refused lock at once instead of waiting for the
    // other machine, which releases the row only further down in this same test.
    s->database()->setWaitForLocks(false);
    KindChangeResult r = change.store();
    EXPECT_EQ(r.outcome, KindChangeOutcome::LockRefused);
    EXPECT_FALSE(r.closes());
    EXPECT_EQ(table(data::master1())->readRow(1), before);
    other.unlock(QStringLiteral("master1"), kYear, 1);

    // The same object is stored again without choosing anew: a refused lock keeps the choices.
    r = change.store();
    ASSERT_EQ(r.outcome, KindChangeOutcome::Stored);
    EXPECT_TRUE(r.closes());
    const std::vector<db::Value> after = table(data::master1())->readRow(1);
    const QHash<QString, db::Value> six = {{"typebj", "จัดจ้าง"}, {"dyma", 2},   {"typenewold", "ซ่อมครุภัณฑ์เก่า"},
                                           {"bab", "วิธีคัดเลือก"}, {"n_bab", ""}, {"n_dyma", ""}};
    const db::TableDef& def = data::master1();
    for (int i = 0; i < def.fieldCount(); ++i) {
        const db::FieldDef& f = def.field(i);
        SCOPED_TRACE(f.name.toStdString());
        if (six.contains(f.name)) {
            const db::Value want = six.value(f.name);
            // Text comes back from the table filled with blanks to the field's width, so the
            // wanted text is padded likewise; an empty n_bab, for instance, reads as blanks.
            // Numbers are compared as they are.
            EXPECT_EQ(after[size_t(i)],
                      want.isText() ? db::Value(db::padToChars(want.toText(), f.width)) : want);
        } else {
            // The purchase's own penalty rate stays with the case, as every other field does.
            EXPECT_EQ(after[size_t(i)], before[size_t(i)]);
        }
    }
    // A successful store must release its lock, or other machines would stay shut out of the case.
    EXPECT_FALSE(table(data::master1())->holdsAny());

    // Another user adds a line after the chooser looked: refused, nothing written.
    other.write(QStringLiteral("master1"), kYear, 1, {{QStringLiteral("orderline"), 1}});
    // Opening succeeds although the row already counts a line; the refusal comes from the store.
    KindChange again = KindChange::open();
    again.chooseKind(KindOption::Donation);
    r = again.store();
    EXPECT_EQ(r.outcome, KindChangeOutcome::LinesAdded);
    EXPECT_EQ(r.notice, kLinesAddedMeanwhile);
    EXPECT_EQ(r.notice->icon, Icon::Exclamation);
    // The kind is still the hire from the first store, so the donation did not reach the row.
    EXPECT_EQ(stored(1, "typebj").toText(), QStringLiteral("จัดจ้าง"));

    // The administrator's edit lock is honoured too.
    other.write(QStringLiteral("master1"), kYear, 1,
                {{QStringLiteral("orderline"), 0}, {QStringLiteral("edit_log"), false}});
    // This object was opened before the edit lock was set, so the refusal shows that the store
    // looks at the row as it is now and not as it was on opening.
    r = again.store();
    EXPECT_EQ(r.outcome, KindChangeOutcome::EditLocked);
    EXPECT_EQ(r.notice, notices::kEditLocked);
    EXPECT_EQ(stored(1, "typebj").toText(), QStringLiteral("จัดจ้าง"));
}

} // namespace
} // namespace mrv::test
