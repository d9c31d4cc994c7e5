// The posting of a receipt against every row worked out by hand, its withdrawal, a second posting
// that takes back the freed rows, and both reported done when the share goes away after their commit.
#include "posting_fixture.h"

#include "posting/finish.h"
#include "support/messages.h"

namespace mrv::test {
namespace {

using posting::PostOutcome;

// The suite adds only its name to the fixture. GoogleTest builds a new fixture object for each
// test, so each one starts from its own temporary installation and fresh registers.
class Posting : public PostingYearTest {};

// Follows one posting of case 1 through the tables it writes: account, slip, units, asset,
// schedule, project and case. The expected values are written out, not computed, so a change to
// the fixture's quantities, prices or dates has to be worked through again here.
TEST_F(Posting, AReceiptWritesTheAccountTheSlipTheUnitsTheAssetItsScheduleAndTheCharge) {
    start();
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    const auto& m = s.desktop.messages;
    // An assertion and not an expectation, because the indexed reads below need all three messages
    // to be there.
    ASSERT_EQ(m.shown.size(), 3u); // the question, the consumable's issue warning, the success
    EXPECT_EQ(m.shown[0].text, posting::notices::confirmPosting().text);
    EXPECT_EQ(m.shown[1].title, posting::notices::consumableQuantity().title);
    EXPECT_EQ(m.last().text, QStringLiteral("การโอนข้อมูลจากใบเสร็จ ลงทะเบียน/ใบเบิกพัสดุ ถูกต้อง"));

    // The consumables account: the placeholder row takes the receive row, then the issue row.
    using data::typd12;
    // Two rows and not three: the fixture leaves one deleted row in this register, the receive row
    // takes it, and only the issue row is appended.
    EXPECT_EQ(rows(typd12()), 2);
    // The paper's code 1000010000001 splits into the register 1, the type 00001 and the kind
    // 0000001; the last two are stored here.
    EXPECT_EQ(text(typd12(), 1, "typepd1"), QStringLiteral("00001"));
    EXPECT_EQ(text(typd12(), 1, "chanit"), QStringLiteral("0000001"));
    EXPECT_EQ(text(typd12(), 1, "code"), QStringLiteral("2"));
    EXPECT_EQ(number(typd12(), 1, "idcode"), Decimal(1));
    // Zero marks the receive row; the issue row below carries the slip's number 1 in the same
    // field.
    EXPECT_EQ(number(typd12(), 1, "idcodejay"), Decimal(0));
    EXPECT_EQ(text(typd12(), 1, "raykan"), QStringLiteral("รับจาก") + kShop);
    EXPECT_EQ(at(typd12(), 1, "day1"), db::Value(QDate(2020, 1, 16)));
    EXPECT_EQ(text(typd12(), 1, "day1_t"), QStringLiteral("16/01/2563"));
    EXPECT_EQ(text(typd12(), 1, "agasan"), QStringLiteral("ร.5/2563"));
    EXPECT_EQ(number(typd12(), 1, "perunit"), Decimal(50));
    EXPECT_EQ(number(typd12(), 1, "rub"), Decimal(10));
    EXPECT_EQ(number(typd12(), 1, "idn_berg"), Decimal(0));
    EXPECT_EQ(text(typd12(), 2, "raykan"), QStringLiteral("จ่ายให้นายประเสริฐ มั่นคง"));
    EXPECT_EQ(text(typd12(), 2, "agasan"), QStringLiteral("จ.7/2563"));
    EXPECT_EQ(number(typd12(), 2, "idcodejay"), Decimal(1));
    EXPECT_EQ(number(typd12(), 2, "jay"), Decimal(4));
    // An issue row has its quantity in jay and leaves rub and the price at zero, so 10 received
    // and 4 issued stay on separate rows.
    EXPECT_EQ(number(typd12(), 2, "rub"), Decimal(0));
    EXPECT_EQ(number(typd12(), 2, "perunit"), Decimal(0));
    EXPECT_EQ(number(typd12(), 2, "idplace"), Decimal(3));
    EXPECT_EQ(text(typd12(), 2, "place"), QStringLiteral("วิชาการ"));
    EXPECT_EQ(number(typd12(), 2, "idn_berg"), Decimal(12));

    // The slip: the issued consumable and the durable line, numbered 1 and 2.
    using data::lichkout;
    ASSERT_EQ(rows(lichkout()), 2);
    const struct {
        // tb is the first digit of the line's code, and unit is the quantity issued: 4 of the 10
        // reams bought, but all 3 computers.
        const char* tb;
        const char* kind;
        int unit;
    } slip[] = {{"1", "0000001", 4}, {"3", "0000003", 3}};
    for (int r = 1; r <= 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(number(lichkout(), r, "idno"), Decimal(1));
        EXPECT_EQ(number(lichkout(), r, "idcode"), Decimal(1));
        EXPECT_EQ(text(lichkout(), r, "code"), QStringLiteral("2"));
        EXPECT_EQ(text(lichkout(), r, "tb"), QString::fromLatin1(slip[r - 1].tb));
        EXPECT_EQ(text(lichkout(), r, "chanit"), QString::fromLatin1(slip[r - 1].kind));
        EXPECT_EQ(number(lichkout(), r, "unit"), Decimal(slip[r - 1].unit));
        EXPECT_EQ(number(lichkout(), r, "unitout"), Decimal(slip[r - 1].unit));
        // The slip counts its own rows from 1. The explanation line has no code and gets no row.
        EXPECT_EQ(number(lichkout(), r, "order"), Decimal(r));
    }

    // Three units, numbered from the kind's start in registration order.
    using data::typd32;
    ASSERT_EQ(rows(typd32()), 3);
    for (int u = 1; u <= 3; ++u) {
        SCOPED_TRACE(u);
        EXPECT_FALSE(table(typd32())->isDeleted(u));
        EXPECT_EQ(text(typd32(), u, "idno"), QStringLiteral("รร12/3/%1/63").arg(u));
        EXPECT_EQ(text(typd32(), u, "s_bar"), QStringLiteral("1/2/%1/63").arg(u));
        EXPECT_EQ(text(typd32(), u, "s_idno"), QStringLiteral("รร1/2/%1/63").arg(u));
        EXPECT_EQ(text(typd32(), u, "code"), QStringLiteral("2"));
        EXPECT_EQ(number(typd32(), u, "idcode"), Decimal(1));
        EXPECT_EQ(number(typd32(), u, "idcodejay"), Decimal(1));
        EXPECT_EQ(number(typd32(), u, "order"), Decimal(2));
        EXPECT_EQ(number(typd32(), u, "perunit"), Decimal(18000));
        EXPECT_EQ(text(typd32(), u, "dyma"), QStringLiteral("เงินงบประมาณ"));
        EXPECT_EQ(text(typd32(), u, "agasan"), QStringLiteral("ร.5/2563"));
        EXPECT_EQ(text(typd32(), u, "baijay"), QStringLiteral("จ.7/2563"));
        EXPECT_EQ(number(typd32(), u, "s_idplace"), Decimal(3));
        EXPECT_EQ(text(typd32(), u, "s_place"), QStringLiteral("วิชาการ"));
        EXPECT_EQ(number(typd32(), u, "idn_berg"), Decimal(12));
    }

    // One asset for the durable line, 54,000.00 over 5 years: 900.00 a month, 8 months this year.
    using data::sub;
    ASSERT_EQ(rows(sub()), 1);
    EXPECT_EQ(text(sub(), 1, "link"), QStringLiteral("00000100002"));
    EXPECT_EQ(number(sub(), 1, "code"), Decimal(1));
    EXPECT_EQ(number(sub(), 1, "m_idno"), Decimal(1));
    EXPECT_EQ(text(sub(), 1, "yearngob"), QStringLiteral("2563"));
    // The asset keeps the purchase date of 10 January, while the account row above carries the
    // posting date of 16 January.
    EXPECT_EQ(text(sub(), 1, "d_long_t"), QStringLiteral("10/01/2563"));
    EXPECT_EQ(text(sub(), 1, "n_typepd3"), QStringLiteral("ครุภัณฑ์คอมพิวเตอร์"));
    EXPECT_EQ(text(sub(), 1, "n_chanit"), QStringLiteral("เครื่องคอมพิวเตอร์"));
    EXPECT_EQ(number(sub(), 1, "idno_part"), Decimal(3));
    EXPECT_EQ(text(sub(), 1, "ran"), kShop);
    EXPECT_EQ(number(sub(), 1, "bab"), Decimal(3));
    EXPECT_EQ(text(sub(), 1, "agasan"), QStringLiteral("ร.5/2563"));
    EXPECT_EQ(number(sub(), 1, "unit"), Decimal(3));
    EXPECT_EQ(number(sub(), 1, "s_total"), Decimal(54000));
    EXPECT_EQ(at(sub(), 1, "gan"), db::Value(true));
    EXPECT_EQ(text(sub(), 1, "y_use"), QStringLiteral(" 5"));
    // A life of 5 years gives 100 / 5 = 20 percent a year, and 20 percent of 54,000 is 10,800. The
    // remaining value still stands at the full cost, since depreciation is kept in the schedule
    // rows.
    EXPECT_EQ(number(sub(), 1, "p_sub"), Decimal(20));
    EXPECT_EQ(number(sub(), 1, "y_sub"), Decimal(10800));
    EXPECT_EQ(number(sub(), 1, "sut_sub"), Decimal(54000));
    EXPECT_EQ(number(sub(), 1, "status1"), Decimal(1));
    using data::lisub;
    // A life of 60 months touches six fiscal years: 8 months in the first, 48 in the next four and
    // 4 in the last.
    ASSERT_EQ(rows(lisub()), 6);
    // 8 x 900 = 7200, then 10800 more each year up to 50400. The last 4 months would add 3600 and
    // reach 54000, but the schedule stops at 53999, so an asset at the end of its life stays on
    // the books at 1.00.
    const char* accumulated[] = {"7200", "18000", "28800", "39600", "50400", "53999"};
    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text(lisub(), r, "link"), QStringLiteral("00000100002"));
        EXPECT_EQ(number(lisub(), r, "order"), Decimal(r));
        EXPECT_EQ(number(lisub(), r, "s_sub"), Decimal(accumulated[r - 1]));
        EXPECT_EQ(number(lisub(), r, "sut_sub"), Decimal(54000) - Decimal(accumulated[r - 1]));
        // Years are in the Buddhist era, 543 ahead: the first row closes on 30/09/2563, which is
        // 30 September 2020, and the sixth on 30/09/2568.
        EXPECT_EQ(text(lisub(), r, "day1_t"), QStringLiteral("30/09/%1").arg(2562 + r));
    }
    EXPECT_EQ(text(lisub(), 1, "raykan"), QStringLiteral("ระยะเวลา 8 เดือน"));
    // The text counts up to the end of the sixth fiscal year, 68 months, and not the 60 months of
    // the life.
    EXPECT_EQ(text(lisub(), 6, "raykan"), QStringLiteral("5 ปี 8 เดือน"));

    // The charge on project 2/1 and the case's posting fields.
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("51000.50"));
    // Each entry of the split goes to the field of its own source: 1000.50 + 50000.00 in chay1 and
    // 0 + 8315.00 in chay2.
    EXPECT_EQ(number(data::boko(), 2, "chay2"), Decimal("8315.00"));
    // Project 1/1 has the same order as the charged 2/1 and differs only in idno, so a charge
    // matched by order alone would show up here.
    EXPECT_EQ(number(data::boko(), 1, "chay1"), Decimal(0));
    using data::master1;
    // The using declaration hides the fixture's master1() in this scope, so the name means the
    // table definition here. The cursor has to be asked for as this->master1(), as the fingerprint
    // check below does.
    EXPECT_EQ(at(master1(), 1, "trantabian"), db::Value(true));
    EXPECT_EQ(text(master1(), 1, "code"), QStringLiteral("2"));
    EXPECT_EQ(number(master1(), 1, "idcode"), Decimal(1));
    EXPECT_EQ(number(master1(), 1, "orderberg"), Decimal(2));
    EXPECT_EQ(number(master1(), 1, "chayngob"), Decimal(1));
    // nongob and orderngob together are the key of the charged project, 2/1. The withdrawal needs
    // them to find the row to give the money back to.
    EXPECT_EQ(number(master1(), 1, "nongob"), Decimal(2));
    EXPECT_EQ(number(master1(), 1, "orderngob"), Decimal(1));
    // Ten amounts, one for each source, right-aligned in 14 characters; the eight unused ones are
    // written as 0.00 and not left blank.
    EXPECT_EQ(text(master1(), 1, "usengob"),
              QStringLiteral("      50000.00       8315.00") + QStringLiteral("          0.00").repeated(8));
    // The settings sit at fixed offsets in one long text. They are kept as typed, without the
    // prefixes ร. and จ. that the register rows carry.
    EXPECT_EQ(text(master1(), 1, "cr19").mid(125, 25).trimmed(), QStringLiteral("5/2563"));
    EXPECT_EQ(text(master1(), 1, "cr19").mid(225, 25).trimmed(), QStringLiteral("7/2563"));
    EXPECT_EQ(text(master1(), 1, "cr7").mid(120, 30).trimmed(), QStringLiteral("นาย"));
    EXPECT_EQ(number(master1(), 1, "idn_berg"), Decimal(12));
    EXPECT_EQ(text(master1(), 1, "nameberg"), QStringLiteral("ประเสริฐ มั่นคง"));
    for (const char* d : {"day1", "d_mob", "day2", "day3", "dayown"})
        EXPECT_EQ(at(master1(), 1, d), db::Value(QDate(2020, 1, 16))) << d;
    // The hub's fingerprint is the posted case's.
    EXPECT_EQ(s->dta.text(slot::kFingerprint), storedCaseFingerprint(this->master1()));
    // The character at offset 48 is the posted mark: T after a posting, F after a withdrawal.
    EXPECT_TRUE(s->dta.text(slot::kFingerprint).mid(48, 1) == QStringLiteral("T"));
}

// Runs the full cycle of posting, withdrawing and posting again on one case, comparing the table
// sizes of the two postings to show that freed rows are reused.
TEST_F(Posting, AWithdrawalFreesEveryRowGivesTheChargeBackAndPostingAgainTakesTheFreedRows) {
    start();
    // A note on the posted line, written in the withdrawal form, is blanked by the withdrawal.
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    table(data::master2())->write(1, {{QStringLiteral("note"), QStringLiteral("ห้อง 3")}});
    // rows() counts deleted rows too, so these sizes can be compared with those after the second
    // posting.
    const qint64 grown[] = {rows(data::typd12()), rows(data::lichkout()), rows(data::typd32()),
                            rows(data::sub()), rows(data::lisub())};

    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    EXPECT_EQ(s.desktop.messages.last().text, QStringLiteral("การถอนรายการลงทะเบียน ถูกต้อง"));
    // A withdrawal marks rows deleted and leaves them in the table, so it is the live rows that
    // have to drop to zero.
    for (const db::TableDef* def :
         {&data::typd12(), &data::lichkout(), &data::typd32(), &data::sub(), &data::lisub()})
        EXPECT_EQ(liveRows(*def), 0) << def->name().toStdString();
    // Only this case's share is taken off: 51000.50 - 50000.00 leaves the 1000.50 that was spent
    // before it.
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("1000.50"));
    EXPECT_EQ(number(data::boko(), 2, "chay2"), Decimal(0));
    using data::master1;
    EXPECT_EQ(at(master1(), 1, "trantabian"), db::Value(false));
    EXPECT_EQ(text(master1(), 1, "code"), QString());
    EXPECT_EQ(number(master1(), 1, "idcode"), Decimal(0));
    EXPECT_EQ(text(master1(), 1, "usengob"), QString());
    // The project stays remembered, the settings too, for the next posting.
    EXPECT_EQ(number(master1(), 1, "chayngob"), Decimal(1));
    EXPECT_EQ(number(master1(), 1, "nongob"), Decimal(2));
    EXPECT_EQ(text(master1(), 1, "cr19").mid(125, 25).trimmed(), QStringLiteral("5/2563"));
    EXPECT_EQ(text(data::master2(), 1, "note"), QString());
    EXPECT_EQ(s->dta.text(slot::kFingerprint).mid(48, 1), QStringLiteral("F"));

    // Posting again takes exactly the rows that were freed: no table grows.
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    const qint64 again[] = {rows(data::typd12()), rows(data::lichkout()), rows(data::typd32()),
                            rows(data::sub()), rows(data::lisub())};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(again[i], grown[i]) << i;
    EXPECT_EQ(liveRows(data::lisub()), 6);
    // The third unit gets number 3 again and not 6: the numbers of withdrawn units do not hold
    // back the count.
    EXPECT_EQ(text(data::typd32(), 3, "idno"), QStringLiteral("รร12/3/3/63"));
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("51000.50"));
}

// Covers what the worked example does not: an asset that is not depreciated, a purchase without a
// project, a line without a code and a number longer than its field.
TEST_F(Posting, LandOtherMoneyAndLongTextsAreRegisteredAsTheyMustBe) {
    {
        // A connection of its own, closed at the end of the block, stores case 2 before the
        // session opens the year. The new lines follow the three of case 1, so they are rows 4 and
        // 5 of master2.
        db::Database d(in.program);
        d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        addCase(
            d,
            {{kLandPlot, 1, QStringLiteral("ที่ดินหลังโรงเรียน"), Decimal(1), Decimal(1), Decimal(250000), "10"},
             {QString(), 2, QStringLiteral("ค่าแรงซ่อมหลังคา"), Decimal(1), Decimal(0), Decimal(3000), "  "}});
    }
    start();
    posting::PostingInput p = otherMoney();
    // With ngob 5 and no name given in n_ngob, the unit must be registered under the general text
    // checked below.
    p.ngob = 5;
    p.n_ngob = QString();
    p.inspectionNumber = QStringLiteral("ตรวจรับ/2563/000123456789"); // 25 characters
    ASSERT_EQ(p.inspectionNumber.size(), 25);
    ASSERT_EQ(postCase(2, p), PostOutcome::Posted);

    // One asset from two lines: the repair work has no code and is not registered.
    EXPECT_EQ(rows(data::sub()), 1);
    EXPECT_EQ(at(data::sub(), 1, "gan"), db::Value(false));
    EXPECT_EQ(text(data::sub(), 1, "y_use"), QString());
    // Land keeps its full cost. It is marked as not depreciated, its life of 10 years from the
    // receipt is dropped and no schedule row is written.
    EXPECT_EQ(number(data::sub(), 1, "sut_sub"), Decimal(250000));
    EXPECT_EQ(rows(data::lisub()), 0);
    // The land line's life becomes " 0"; the line without a code registers nothing.
    EXPECT_EQ(table(data::master2())->readField(4, data::master2().fieldIndex(QStringLiteral("y_sub"))),
              db::Value(QStringLiteral(" 0")));
    EXPECT_EQ(liveRows(data::lichkout()), 1);
    EXPECT_EQ(text(data::typd32(), 1, "dyma"), QStringLiteral("อื่นๆ"));
    // The prefix and the number make 27 characters and the field takes 19, so the number is cut
    // after its first 17. The posting must go through all the same.
    EXPECT_EQ(text(data::typd32(), 1, "agasan"), (QStringLiteral("ร.") + p.inspectionNumber).left(19));
    // 2 stands for money outside the projects, 1 for a charged project. No split is stored and the
    // project row below stays as it was.
    EXPECT_EQ(number(data::master1(), 2, "chayngob"), Decimal(2));
    EXPECT_EQ(text(data::master1(), 2, "usengob"), QString());
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("1000.50"));
}

// The share stops answering as soon as the write has committed (the year's file goes away while the
// done message is up): the registers hold the whole write, the user is told it is done, and the
// failed re-read of the screen says only that the screen is not up to date.
TEST_F(Posting, APostingAndAWithdrawalAreReportedDoneWhenTheShareGoesAwayAfterTheirCommit) {
    start();
    // The title is captured by value because the hook runs later, after this call has returned. It
    // must match the shown title exactly, or the year is never detached and the test proves
    // nothing.
    auto shareGoesAwayAt = [this](const QString& doneTitle) {
        s.desktop.messages.onShow = [this, doneTitle](const Message& m) {
            if (m.title == doneTitle) s->database()->detach(db::Folder::Year, kYear);
        };
    };
    // Clears the hook before attaching the year again. It has to run before the checks that read
    // stored rows, since those go through the same database.
    auto shareBack = [this] {
        s.desktop.messages.onShow = nullptr;
        s->database()->attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
    };
    // Reads only the recorded messages, so it can run while the year is still detached.
    auto toldDoneThenScreenNotCurrent = [this](const QString& doneText, size_t before) {
        const std::vector<Message>& shown = s.desktop.messages.shown;
        // The list grows over the whole test. Counting from the size before the action shows that
        // both messages belong to it, and it keeps the index below in range.
        ASSERT_GE(shown.size(), before + 2);
        EXPECT_EQ(shown[shown.size() - 2].text, doneText);
        EXPECT_TRUE(isMessage(shown.back(), {.text = posting::notices::doneScreenNotCurrent().text,
                                             .title = QStringLiteral("บันทึกเรียบร้อย แต่แสดงข้อมูลล่าสุดไม่ได้"),
                                             .icon = Icon::Exclamation}));
        // Goes through everything shown so far, so a raw message starting with 52 fails the test
        // wherever it came up.
        for (const Message& m : shown)
            EXPECT_FALSE(m.text.startsWith(QStringLiteral("52 "))) << m.text.toStdString();
    };

    size_t before = s.desktop.messages.shown.size();
    shareGoesAwayAt(QStringLiteral("โอนข้อมูลถูกต้อง"));
    // The outcome follows the commit: the failed re-read afterwards must not turn it into a
    // failure, or the user would post the case twice.
    ASSERT_EQ(postCase(1, example()), PostOutcome::Posted);
    toldDoneThenScreenNotCurrent(QStringLiteral("การโอนข้อมูลจากใบเสร็จ ลงทะเบียน/ใบเบิกพัสดุ ถูกต้อง"), before);
    shareBack();
    EXPECT_EQ(at(data::master1(), 1, "trantabian"), db::Value(true));
    EXPECT_EQ(liveRows(data::lisub()), 6);
    EXPECT_EQ(text(data::typd32(), 3, "idno"), QStringLiteral("รร12/3/3/63"));
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("51000.50"));
    // The fingerprint has to be current although the screen could not be read again.
    EXPECT_EQ(s->dta.text(slot::kFingerprint).mid(48, 1),
              QStringLiteral("T")); // the next step sees it posted

    // The machine works on, the year opened again; the withdrawal meets the same.
    unusedata();
    // The tables are opened anew in the same session, because the withdrawal works through cursors
    // that lost their year.
    usedata();
    openYear(QStringLiteral("63"));
    before = s.desktop.messages.shown.size();
    // This title has no space before its last word, while the message text checked below has one.
    shareGoesAwayAt(QStringLiteral("การถอนรายการลงทะเบียนถูกต้อง"));
    ASSERT_EQ(withdrawCase(1), posting::WithdrawOutcome::Withdrawn);
    toldDoneThenScreenNotCurrent(QStringLiteral("การถอนรายการลงทะเบียน ถูกต้อง"), before);
    shareBack();
    // Read from the stored row once the year is back, which shows that the withdrawal was
    // committed before the share went away.
    EXPECT_EQ(at(data::master1(), 1, "trantabian"), db::Value(false));
    EXPECT_EQ(liveRows(data::lisub()), 0);
    EXPECT_EQ(number(data::boko(), 2, "chay1"), Decimal("1000.50"));
    EXPECT_EQ(s->dta.text(slot::kFingerprint).mid(48, 1), QStringLiteral("F"));
}

} // namespace
} // namespace mrv::test
