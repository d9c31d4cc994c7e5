// The lines of requisitions: adds and deletes of two requisitions sharing the year's free rows,
// the counts and the fingerprint they keep, and the cell edit with its refusals and conflicts.
#include "requisition_fixture.h"

namespace mrv::test {
namespace {

using requisitions::EditOutcome;
using requisitions::LineOutcome;

// Drives the line functions through the work cursors and then reads the tables directly, so what
// was stored is checked apart from what the session holds. The first fixture makes two
// requisitions before start() and leaves the lines to the tests; the second makes one, gives it
// two lines and lets a second machine write to the same year. The helpers put the session on a
// requisition, which sets the master3 filter and the fingerprint, before they call the function
// under test. Steps and cases in a table build on each other, so their order matters.
class RequisitionLines : public RequisitionYearTest {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        a = addRequisition();
        b = addRequisition();
        start();
    }
    void deleteLine(qint64 id, qint64 order, Answer answer = Answer::Ok) {
        standOn(id);
        for (bool ok = master3().top(); ok; ok = master3().next())
            if (master3().number(QStringLiteral("order")).toInt64() == order) break;
        // assign replaces answers left from an earlier call, so exactly one is waiting when
        // delmas3 asks its question.
        s.desktop.messages.answers.assign(1, answer);
        requisitions::delmas3();
    }
    void expectCounts(qint64 id, int n) {
        // The case row keeps the number of lines in two fields, and both must follow an add or a
        // delete.
        EXPECT_EQ(number(data::master1(), id, "order"), Decimal(n)) << id;
        EXPECT_EQ(number(data::master1(), id, "orderline"), Decimal(n)) << id;
    }
    qint64 a = 0, b = 0;
};

TEST_F(RequisitionLines, AddsAndDeletesOfTwoRequisitionsShareTheFreeRowsAndKeepLineOrder) {
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> rows;
    };
    const std::vector<Step> steps = {
        {"two lines of A, one of B, one more of A",
         [&] {
             addLines(a, {kPaper, kPen});
             addLines(b, {kSoap});
             addLines(a, {kSoap});
         },
         {"1/1 กระดาษถ่ายเอกสาร", "1/2 ปากกาลูกลื่น", "2/1 สบู่เหลว", "1/3 สบู่เหลว"}},
        {"A's line 1 deleted: the row is freed, the others renumbered",
         [&] { deleteLine(a, 1); },
         {"-", "1/1 ปากกาลูกลื่น", "2/1 สบู่เหลว", "1/2 สบู่เหลว"}},
        {"B takes the free row before its line: its line moves up, the new one is last",
         [&] { addLines(b, {kPaper}); },
         {"2/1 สบู่เหลว", "1/1 ปากกาลูกลื่น", "2/2 กระดาษถ่ายเอกสาร", "1/2 สบู่เหลว"}},
        {"no free row: appended",
         [&] { addLines(a, {kPen}); },
         {"2/1 สบู่เหลว", "1/1 ปากกาลูกลื่น", "2/2 กระดาษถ่ายเอกสาร", "1/2 สบู่เหลว", "1/3 ปากกาลูกลื่น"}},
        {"Cancel at the question changes nothing",
         [&] { deleteLine(a, 2, Answer::Cancel); },
         {"2/1 สบู่เหลว", "1/1 ปากกาลูกลื่น", "2/2 กระดาษถ่ายเอกสาร", "1/2 สบู่เหลว", "1/3 ปากกาลูกลื่น"}},
        {"A's middle line deleted",
         [&] { deleteLine(a, 2); },
         {"2/1 สบู่เหลว", "1/1 ปากกาลูกลื่น", "2/2 กระดาษถ่ายเอกสาร", "-", "1/2 ปากกาลูกลื่น"}},
        {"the free row between A's lines: the line after it moves one row towards it",
         [&] { addLines(a, {kPaper}); },
         {"2/1 สบู่เหลว", "1/1 ปากกาลูกลื่น", "2/2 กระดาษถ่ายเอกสาร", "1/2 ปากกาลูกลื่น", "1/3 กระดาษถ่ายเอกสาร"}},
    };
    for (const Step& step : steps) {
        step.act();
        // A wrong layout does not stop the loop, and later steps inherit it, so the first step
        // reported is the one to look at.
        EXPECT_EQ(layout(), step.rows) << step.what;
    }
    expectCounts(a, 3);
    expectCounts(b, 2);
    // Each line as added: quantities 1, its codes and unit, the requisition's id as idcode, code and
    // register digit "1", a blank note.
    const qint64 row = 5;
    // Row 5 holds the paper added last: the pens that stood there as 1/2 moved up into the free
    // row 4.
    EXPECT_EQ(number(data::master3(), row, "idcode"), Decimal(a));
    EXPECT_EQ(text(data::master3(), row, "code"), QStringLiteral("1"));
    EXPECT_EQ(text(data::master3(), row, "tb"), QStringLiteral("1"));
    EXPECT_EQ(text(data::master3(), row, "typepd"), kPaper.type);
    EXPECT_EQ(text(data::master3(), row, "chanit"), kPaper.kind);
    EXPECT_EQ(text(data::master3(), row, "nameunit"), kPaper.unit);
    EXPECT_EQ(number(data::master3(), row, "unitout"), Decimal(1));
    EXPECT_EQ(number(data::master3(), row, "unit"), Decimal(1));
    EXPECT_EQ(at(data::master3(), row, "note"), db::Value(QString()));
    // The editor's own changes are not another machine's: the fingerprint follows them, and the
    // grid points at the new line.
    EXPECT_EQ(s->dta.text(slot::kFingerprint), storedCaseFingerprint(master1()));
    EXPECT_EQ(master3().recno(), row);
}

TEST_F(RequisitionLines, DeletingTheOnlyLineLeavesNoLines) {
    addLines(a, {kPen});
    deleteLine(a, 1);
    // Deletion keeps the record and marks it, so the layout shows one free row, not an empty
    // table.
    EXPECT_EQ(layout(), std::vector<std::string>{"-"});
    expectCounts(a, 0);
    // The question named the line.
    EXPECT_TRUE(isMessage(s.desktop.messages.shown.front(),
                          {.text = QStringLiteral("ต้องการลบรายการลำดับที่  1  รายการ  ปากกาลูกลื่น"),
                           .title = QStringLiteral("ลบรายการ Pointer ชี้"),
                           .icon = Icon::Question,
                           .defaultButton = 1}));
}

TEST_F(RequisitionLines, ACellEditStoresTextAndQuantitiesAndPutsBackWhatItRefuses) {
    addLines(a, {kPaper});
    struct Case {
        const char* field;
        QString typed;
        EditOutcome outcome;
        db::Value stored;
    };
    // The cases edit one row in turn, so a discarded edit must leave the value of the last stored
    // one. 15.50 is discarded because it is the same number as the 15.5 already there.
    const std::vector<Case> cases = {
        {"chkname", QStringLiteral("กระดาษ A4 80 แกรม"), EditOutcome::Stored,
         db::Value(QStringLiteral("กระดาษ A4 80 แกรม"))},
        {"chkname", QStringLiteral("   "), EditOutcome::Discarded,
         db::Value(QStringLiteral("กระดาษ A4 80 แกรม"))},
        {"unitout", QStringLiteral("12"), EditOutcome::Stored, db::Value(Decimal(12))},
        {"unitout", QStringLiteral("0"), EditOutcome::Discarded, db::Value(Decimal(12))},
        {"unitout", QStringLiteral("สิบ"), EditOutcome::Discarded, db::Value(Decimal(12))},
        // Granted above requested is the user's business.
        {"unit", QStringLiteral("15.5"), EditOutcome::Stored, db::Value(Decimal("15.5"))},
        {"unit", QStringLiteral("-3"), EditOutcome::Discarded, db::Value(Decimal("15.5"))},
        {"unit", QStringLiteral("15.50"), EditOutcome::Discarded, db::Value(Decimal("15.5"))},
    };
    const std::string before = snapshot();
    for (const Case& c : cases) {
        master3().top();
        EXPECT_EQ(requisitions::editLine(master3(), QString::fromLatin1(c.field), c.typed), c.outcome)
            << c.field << " " << c.typed.toStdString();
        EXPECT_EQ(at(data::master3(), 1, c.field), c.stored) << c.field << " " << c.typed.toStdString();
    }
    // Discarded input is put back without a message, unlike the conflicts tested further down.
    EXPECT_TRUE(s.desktop.messages.shown.empty());
    // Only the line changed: the case row, and so the fingerprint, are the same.
    EXPECT_EQ(storedCaseFingerprint(master1()), s->dta.text(slot::kFingerprint));
    EXPECT_NE(snapshot(), before);
}

class RequisitionLineConflicts : public RequisitionYearTest {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        a = addRequisition();
        // Held by pointer because it can be built only after the base SetUp has filled in the
        // installation.
        other = std::make_unique<OtherMachine>(in, 2);
        start();
        addLines(a, {kPaper, kPen});
    }
    qint64 a = 0;
    std::unique_ptr<OtherMachine> other;
};

TEST_F(RequisitionLineConflicts, AnEditAfterAnotherMachineChangedTheLineOrCutTheRequisitionIsDropped) {
    struct Case {
        const char* what;
        QString table;
        qint64 recno;
        db::Assignments change;
        EditOutcome outcome;
        Message message;
    };
    const std::vector<Case> cases = {
        {"the line's text changed",
         QStringLiteral("master3"),
         1,
         {{"chkname", QStringLiteral("กระดาษ F4")}},
         EditOutcome::Conflict,
         requisitions::notices::lineChanged()},
        // A cut leaves the line itself as it was: the case row tells.
        {"the requisition cut",
         QStringLiteral("master1"),
         a,
         {{"trantabian", true}, {"code", QStringLiteral("1")}, {"idcode", a}},
         EditOutcome::Changed,
         requisitions::notices::requisitionChanged()},
    };
    for (const Case& c : cases) {
        // The fingerprint and the cursor position must be taken before the other machine writes,
        // or there would be no outdated state to detect. Standing again in the second round also
        // takes in the first round's change, so that round meets only the cut.
        standOn(a);
        master3().top();
        const db::Value held = at(data::master3(), 1, "unit");
        other->write(c.table, kYear, c.recno, c.change);
        // Cleared so that the size check below counts only this round's message.
        s.desktop.messages.shown.clear();
        EXPECT_EQ(requisitions::editLine(master3(), QStringLiteral("unit"), QStringLiteral("9")), c.outcome)
            << c.what;
        EXPECT_EQ(at(data::master3(), 1, "unit"), held) << c.what;
        ASSERT_EQ(s.desktop.messages.shown.size(), 1u) << c.what;
        EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                              {.text = c.message.text, .title = c.message.title, .icon = Icon::Stop}))
            << c.what;
    }
}

} // namespace
} // namespace mrv::test
