// The posting form's rules without its widgets: what it opens with, the split of the charge, and
// the issue-quantity and life edits stored a line at a time.
#include "posting/settings.h"

#include "core/thaitext.h"

#include "posting_fixture.h"

namespace mrv::test {
namespace {

using posting::EditOutcome;
using posting::Split;

// Slots beyond the given amounts stay 0, so two expected splits can be compared whole. The list
// must not hold more amounts than Split has slots.
Split split(std::initializer_list<const char*> amounts) {
    Split a{};
    size_t i = 0;
    for (const char* x : amounts)
        a[i++] = Decimal(x);
    return a;
}

// Every case starts again from 50, 30 and 20 of a charge of 100 over three sources, so no edit
// builds on an earlier one.
TEST(ChargeSplit, ATypedAmountIsRebalancedFromTheFirstSourceAndTheLastTakesTheRest) {
    const Split start = split({"50", "30", "20"});
    const struct {
        int source;
        const char* typed;
        Split want;
    } cases[] = {
        {2, "70", split({"50", "50", "0"})},
        {3, "40", split({"50", "30", "20"})},
        {1, "10", split({"10", "30", "60"})},
        {1, "150", start},
        {2, "-1", start},
        {3, "100", split({"50", "30", "20"})},
        {1, "100", split({"100", "0", "0"})},
        {2, "0", split({"50", "0", "50"})},
    };
    // Sources before the edited one keep their amounts, and later ones get what is left. Typing 70
    // for source 2 leaves it 50, because source 1 holds 50 of the 100, and the last falls to 0.
    // Typing 10 for source 1 keeps the 30 and gives the last 60. The last source ignores what is
    // typed and stays at 20. A negative amount, or one above the whole charge, leaves the split as
    // it was.
    for (const auto& c : cases)
        EXPECT_EQ(posting::editSplit(start, c.source, Decimal(c.typed), Decimal(100), 3), c.want)
            << c.source << " " << c.typed;
    // A case amount of 0 takes nothing but 0.
    EXPECT_EQ(posting::editSplit(posting::initialSplit(Decimal(0)), 1, Decimal("0.01"), Decimal(0), 2),
              posting::initialSplit(Decimal(0)));

    // usengob: ten right-aligned amounts; blank slices read 0.
    const Split a = split({"58315.00", "0.50"});
    // Ten amounts of 14 characters each make 140, and the text has that length even when only two
    // sources are used.
    EXPECT_EQ(posting::usengobText(a).size(), 140);
    EXPECT_EQ(posting::parseUsengob(posting::usengobText(a)), a);
    // Seven blanks and "1234.50" fill the first slice of 14, and the 126 blanks are the other nine
    // slices.
    EXPECT_EQ(posting::parseUsengob(QStringLiteral("       1234.50") + QString(126, u' ')),
              split({"1234.50"}));
    // The third name is only blanks and does not count as a source.
    EXPECT_EQ(
        posting::namedSources({QStringLiteral("เงินอุดหนุน"), QStringLiteral("เงินรายได้"), QStringLiteral("  ")}),
        2);
    // With no names at all there is still one source, so a charge always has somewhere to go.
    EXPECT_EQ(posting::namedSources({}), 1);
}

class PostingForm : public PostingYearTest {
protected:
    // Moves the form's own master2 cursor and returns a reference to it. A second call moves the
    // same cursor, so a line kept from an earlier call then stands on the new row.
    db::Cursor& line(qint64 recno) {
        db::Cursor& m2 = s->work()[QStringLiteral("master2")];
        m2.go(recno);
        return m2;
    }
    QString stored(qint64 recno, const char* f) { return text(data::master2(), recno, f); }
};

TEST_F(PostingForm, OpeningTakesTheCaseOrTheFirstRowsAndWritesNothing) {
    start();
    standOn(1);
    // The case names a project that was deleted since: the form opens on other money, writing nothing.
    table(data::master1())
        ->write(1, {{QStringLiteral("chayngob"), 1},
                    {QStringLiteral("nongob"), 7},
                    {QStringLiteral("orderngob"), 2},
                    {QStringLiteral("usengob"), QStringLiteral("1")}});
    // The row was written through the table and not through this cursor, so the cursor is
    // refreshed before CaseRow::of reads the case from it.
    master1().refresh();
    // Taken after the test's own write, so any difference later on comes from the opening calls
    // alone.
    const std::string before = snapshot();
    const cases::CaseRow c = cases::CaseRow::of(master1());
    const posting::OpeningCharge charge = posting::openingCharge(c, *table(data::boko()));
    // The case says it is charged (chayngob 1), but to project 7, which is gone. It therefore
    // opens as not charged, and the second flag tells this apart from a case that never had a
    // project.
    EXPECT_FALSE(charge.charged);
    EXPECT_TRUE(charge.rememberedMissing);
    const posting::PostingInput in =
        posting::openingInput(c, posting::sessionFirstRows(), QStringLiteral("รร"));
    EXPECT_EQ(snapshot(), before);
    // Nobody stored yet: the executive and the first department.
    EXPECT_EQ(in.receiverId, 1);
    EXPECT_EQ(in.receiverName.trimmed(), QStringLiteral("สมศักดิ์ ใจดี"));
    EXPECT_EQ(in.departmentId, 1);
    EXPECT_EQ(in.departmentName.trimmed(), QStringLiteral("บริหาร"));
    EXPECT_EQ(in.bab, 3);
    EXPECT_EQ(in.date, QDate(2020, 1, 16));
    // A project still there opens the charge on it.
    table(data::master1())->write(1, {{QStringLiteral("nongob"), 2}, {QStringLiteral("orderngob"), 1}});
    master1().refresh();
    EXPECT_EQ(posting::openingCharge(cases::CaseRow::of(master1()), *table(data::boko())).project,
              std::optional<qint64>(2));

    EXPECT_EQ(posting::postingTitle(QStringLiteral("63"), 45),
              QStringLiteral("[ ปีงบประมาณ 63 ] ตั้งค่าโอน และบันทึกโอนลงทะเบียน รหัสใบเสร็จ 45"));
    // Fiscal year 63 is named after the Buddhist year in which it ends, so it runs from October
    // 2562 to September 2563, or October 2019 to September 2020 in the Gregorian calendar.
    EXPECT_EQ(datetoc(posting::fiscalYearStart(63)), QStringLiteral("1 ตุลาคม 2562"));
    EXPECT_EQ(datetoc(posting::fiscalYearEnd(63)), QStringLiteral("30 กันยายน 2563"));
}

TEST_F(PostingForm, LivesAreStoredNormalisedOnDurableLinesOnly) {
    {
        // This engine lives only inside the block, so the land line is stored and the engine
        // closed before the form's session starts. The line becomes record 4 of master2, which
        // line(4) picks up below.
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        addCase(d, {{kLandPlot, 1, QStringLiteral("ที่ดิน"), Decimal(1), Decimal(1), Decimal(100000), " 0"}});
    }
    OtherMachine other(in, 2);
    start();
    standOn(1);
    const struct {
        const char* typed;
        const char* stored;
    } lives[] = {{"1 ", " 0"}, {"7 ", " 7"}, {"25", "25"}, {"26", " 0"},
                 {"-3", " 0"}, {"01", " 0"}, {" 9", " 9"}};
    // A life is kept as two characters, right-aligned: "7 " becomes " 7". Values from outside the
    // accepted range, such as 26, -3 and also 1, are not refused but stored as " 0", and so is
    // "01" with its leading zero.
    for (const auto& l : lives) {
        const posting::EditResult r = posting::editLife(line(2), QString::fromLatin1(l.typed), false);
        EXPECT_EQ(r.outcome, EditOutcome::Stored) << l.typed;
        EXPECT_FALSE(r.message.has_value());
        EXPECT_EQ(table(data::master2())->readField(2, data::master2().fieldIndex(QStringLiteral("y_sub"))),
                  db::Value(QString::fromLatin1(l.stored)))
            << l.typed;
    }
    // Land takes no life whatever is typed.
    const posting::EditResult land = posting::editLife(line(4), QStringLiteral("10"), false);
    // A stored edit can still carry a message, so the presence of one must not be taken as a
    // failure.
    EXPECT_EQ(land.outcome, EditOutcome::Stored);
    ASSERT_TRUE(land.message.has_value());
    EXPECT_EQ(land.message->text, QStringLiteral("ที่ดิน ไม่คิดค่าเสื่อมราคา"));
    EXPECT_EQ(stored(4, "y_sub"), QStringLiteral(" 0"));

    // A consumable line and a line without a code are refused before any lock: another machine
    // holding their rows does not hold the refusal up.
    ASSERT_TRUE(other.lock(QStringLiteral("master2"), kYear, 1));
    ASSERT_TRUE(other.lock(QStringLiteral("master2"), kYear, 3));
    for (qint64 r : {1, 3}) {
        // The last argument says whether the line is a consumable one. It decides the refusal and
        // which of the two wordings the user sees.
        const posting::EditResult refused = posting::editLife(line(r), QStringLiteral(" 5"), r == 1);
        EXPECT_EQ(refused.outcome, EditOutcome::Refused);
        EXPECT_EQ(refused.message->text, posting::notices::lifeOnConsumable(r == 1).text);
    }
    EXPECT_EQ(stored(1, "y_sub"), QString());
    other.unlock(QStringLiteral("master2"), kYear, 1);
    other.unlock(QStringLiteral("master2"), kYear, 3);

    // Another machine changed the line since it was read: the life is not stored.
    db::Cursor& computer = line(2);
    // Only the note changes, not the life, so the conflict is judged on the row as a whole and not
    // on the edited field.
    other.write(QStringLiteral("master2"), kYear, 2, {{QStringLiteral("note"), QStringLiteral("ห้อง 2")}});
    const posting::EditResult conflict = posting::editLife(computer, QStringLiteral(" 3"), false);
    EXPECT_EQ(conflict.outcome, EditOutcome::Conflict);
    EXPECT_EQ(conflict.message->text, QStringLiteral("ไม่สามารถเขียนแฟ้มข้อมูลได้ เนื่องจากข้อมูลถูกแก้ไขโดยผู้ใช้ท่านอื่น"));
    // " 9" is the last life stored by the loop above, which shows that the conflicting " 3" never
    // reached the table.
    EXPECT_EQ(stored(2, "y_sub"), QStringLiteral(" 9"));
}

TEST_F(PostingForm, IssueQuantitiesAreStoredOnConsumableLinesOnly) {
    start();
    standOn(1);
    const struct {
        qint64 line;
        const char* typed;
        EditOutcome outcome;
        // A function and not a text, so that the notice is built only when compared; nullptr
        // stands for an edit that must give no message.
        Message (*message)();
        const char* stored;
    } cases[] = {
        {1, "12", EditOutcome::Stored, nullptr, "12"}, // more than bought is stored; the posting warns
        {1, "0", EditOutcome::Stored, nullptr, "0"},
        {1, "-1", EditOutcome::Refused, posting::notices::issueNegative, "0"},
        {2, "2", EditOutcome::Refused, posting::notices::issueOnDurable, "3"},
        {3, "1", EditOutcome::Refused, posting::notices::issueOnExplanation, "0"}, // no code, numbered 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on line " + std::to_string(c.line));
        const posting::EditResult r = posting::editIssueQuantity(line(c.line), Decimal(c.typed));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.message.has_value(), c.message != nullptr);
        // A missing or unexpected message has already been reported above, and this guard keeps
        // the text comparison from calling a null function or reading an empty optional.
        if (c.message && r.message) {
            EXPECT_EQ(r.message->text, c.message().text);
        }
        EXPECT_EQ(number(data::master2(), c.line, "unitout"), Decimal(c.stored));
        // No row lock may outlive an edit, whether it was stored or refused, or other machines
        // would be kept off the line.
        EXPECT_FALSE(table(data::master2())->holdsAny());
    }
    // A repair line (no code, numbered) has its own refusal.
    table(data::master2())->write(3, {{QStringLiteral("order"), 3}});
    EXPECT_EQ(posting::editIssueQuantity(line(3), Decimal(1)).message->text,
              posting::notices::issueOnRepair().text);
}

} // namespace
} // namespace mrv::test
