// The cut of a requisition and its withdrawal: every field they write, their refusals in order,
// the defaults of the cut form, a cut again after a withdrawal on the freed rows, and both reported
// done when the share goes away after their commit.
#include "requisition_fixture.h"

#include "cases/slices.h"
#include "posting/finish.h"
#include "posting/post.h"

namespace mrv::test {
namespace {

using requisitions::CutOutcome;
using requisitions::WithdrawOutcome;

class RequisitionCut : public RequisitionYearTest {
protected:
    void SetUp() override {
        RequisitionYearTest::SetUp();
        id = addRequisition();
        start();
        addLines(id, {kPaper, kPen});
        // Paper: 5 asked, 3 granted; pen: granted none.
        auto m3 = table(data::master3());
        // The note is there to be removed: the cut must blank it on the line and must not carry it
        // over to the slip.
        m3->write(1, {{"unitout", Decimal(5)}, {"unit", Decimal(3)}, {"note", QStringLiteral("เดิม")}});
        // The asked quantity stays at the 1 that addLines gave it. A line with nothing granted
        // must still get its issue row and its slip line.
        m3->write(2, {{"unit", Decimal(0)}});
        // The field cr19 holds more than the requisition number. This text at its start shows
        // whether the cut writes its own slice or overwrites the whole field.
        table(data::master1())->write(id, {{"cr19", QStringLiteral("ข้อความเดิมของช่องอื่น")}});
    }
    // Reads the stored field afresh and takes the named slice out of it, without its padding. The
    // requisition's id is also its row number in master1, which is why it can be passed as the
    // row.
    QString slice(const char* field, const char* name) {
        return cases::sliceText(cases::slice(QString::fromLatin1(name)),
                                table(data::master1())
                                    ->readField(id, data::master1().fieldIndex(QString::fromLatin1(field)))
                                    .toText())
            .trimmed();
    }
    requisitions::WithdrawOutcome withdraw() {
        standOn(id);
        // withdrawCut asks one question. Assigning replaces answers left from an earlier step, so
        // exactly one Ok is waiting for it.
        s.desktop.messages.answers.assign(1, Answer::Ok);
        return requisitions::withdrawCut();
    }
    qint64 id = 0;
};

TEST_F(RequisitionCut, TheCutWritesTheCaseAnIssueRowAndASlipLinePerLine) {
    ASSERT_EQ(cutRequisition(id), CutOutcome::Cut);

    EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(true));
    EXPECT_EQ(text(data::master1(), id, "code"), QStringLiteral("1"));
    EXPECT_EQ(number(data::master1(), id, "idcode"), Decimal(id));
    EXPECT_EQ(number(data::master1(), id, "orderberg"), Decimal(2));
    // These five dates take the cut's date together. A withdrawal later resets four of them and
    // leaves dayown, so they have to be looked at one by one.
    for (const char* f : {"dayown", "day1", "d_mob", "day2", "day3"})
        EXPECT_EQ(at(data::master1(), id, f), db::Value(QDate(2019, 11, 20))) << f;
    EXPECT_EQ(slice("cr19", "requisition_number"), QStringLiteral("7/2563"));
    EXPECT_TRUE(text(data::master1(), id, "cr19").startsWith(QStringLiteral("ข้อความเดิมของช่องอื่น")));
    // The rank lives in a slice of cr7, while the name and the position have fields of their own.
    EXPECT_EQ(slice("cr7", "berg_rank"), QStringLiteral("นาง"));
    EXPECT_EQ(text(data::master1(), id, "nameberg"), QStringLiteral("มาลี ศรีสุข"));
    EXPECT_EQ(text(data::master1(), id, "pointer"), QStringLiteral("ครูชำนาญการ"));
    // Person and department are stored both as a number and as text. The numbers are what the next
    // cut form goes by when it chooses its defaults.
    EXPECT_EQ(number(data::master1(), id, "idn_berg"), Decimal(12));
    EXPECT_EQ(number(data::master1(), id, "idplace"), Decimal(3));
    EXPECT_EQ(text(data::master1(), id, "place"), QStringLiteral("วิชาการ"));
    // The hub's fingerprint shows the requisition as cut.
    EXPECT_EQ(s->dta.text(slot::kFingerprint), storedCaseFingerprint(master1()));
    EXPECT_TRUE(
        isMessage(s.desktop.messages.last(), {.text = QStringLiteral("การโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง ถูกต้อง"),
                                              .title = QStringLiteral("โอนตัดยอดบัญชีวัสดุสิ้นเปลือง"),
                                              .icon = Icon::Exclamation}));

    // The account's placeholder row takes line 1; line 2 is appended. Granted 0 is issued as 0.
    struct Issue {
        // The row in the account table and the line's number on the requisition are checked
        // separately, although they happen to be equal here.
        qint64 row;
        QString kind;
        qint64 order;
        Decimal jay;
    };
    // The issued quantity is the granted one: paper goes out as 3, not as the 5 asked for.
    for (const Issue& i : {Issue{1, kPaper.kind, 1, Decimal(3)}, Issue{2, kPen.kind, 2, Decimal(0)}}) {
        const auto& t = data::typd12();
        // A row taken over has to lose its deletion mark and the "*" in del alike. Either one left
        // behind would make the issue still look like a free row.
        EXPECT_FALSE(table(t)->isDeleted(i.row));
        EXPECT_EQ(at(t, i.row, "del"), db::Value(QString()));
        EXPECT_EQ(text(t, i.row, "typepd1"), QStringLiteral("00001"));
        EXPECT_EQ(text(t, i.row, "chanit"), i.kind);
        EXPECT_EQ(text(t, i.row, "code"), QStringLiteral("1"));
        EXPECT_EQ(number(t, i.row, "idcode"), Decimal(id));
        EXPECT_EQ(number(t, i.row, "idcodejay"), Decimal(id));
        EXPECT_EQ(number(t, i.row, "order"), Decimal(i.order));
        // The text is put together from a fixed beginning, the rank and the name, with no blank
        // between rank and name: นาง and มาลี ศรีสุข give นางมาลี ศรีสุข.
        EXPECT_EQ(text(t, i.row, "raykan"), QStringLiteral("จ่ายให้นางมาลี ศรีสุข"));
        EXPECT_EQ(at(t, i.row, "day1"), db::Value(QDate(2019, 11, 20)));
        // The written date has the day first and the Buddhist year, which is the calendar year
        // plus 543: 2019 becomes 2562.
        EXPECT_EQ(text(t, i.row, "day1_t"), QStringLiteral("20/11/2562"));
        // The document number is the requisition's number behind the prefix จ. so 7/2563 is
        // entered as จ.7/2563.
        EXPECT_EQ(text(t, i.row, "agasan"), QStringLiteral("จ.7/2563"));
        // The granted quantity is the one figure an issue brings in; the other amounts of the row,
        // here and below, have to be 0.
        EXPECT_EQ(number(t, i.row, "rub"), Decimal(0));
        EXPECT_EQ(number(t, i.row, "jay"), i.jay);
        EXPECT_EQ(number(t, i.row, "perunit"), Decimal(0));
        EXPECT_EQ(number(t, i.row, "ssum"), Decimal(0));
        EXPECT_EQ(text(t, i.row, "note"), QString());
        EXPECT_EQ(number(t, i.row, "idplace"), Decimal(3));
        EXPECT_EQ(text(t, i.row, "place"), QStringLiteral("วิชาการ"));
        EXPECT_EQ(number(t, i.row, "idn_berg"), Decimal(12));
    }
    struct Slip {
        qint64 row;
        requisitions::LineItem item;
        Decimal unitout, unit;
    };
    // Unlike the issue row, the slip keeps asked and granted side by side: 5 and 3 for paper, 1
    // and 0 for pen.
    for (const Slip& l : {Slip{1, kPaper, Decimal(5), Decimal(3)}, Slip{2, kPen, Decimal(1), Decimal(0)}}) {
        const auto& t = data::lichkout();
        EXPECT_EQ(at(t, l.row, "del"), db::Value(QString()));
        EXPECT_EQ(number(t, l.row, "idno"), Decimal(id));
        EXPECT_EQ(text(t, l.row, "code"), QStringLiteral("1"));
        EXPECT_EQ(number(t, l.row, "idcode"), Decimal(id));
        EXPECT_EQ(text(t, l.row, "tb"), QStringLiteral("1"));
        EXPECT_EQ(text(t, l.row, "typepd"), l.item.type);
        EXPECT_EQ(text(t, l.row, "chanit"), l.item.kind);
        EXPECT_EQ(number(t, l.row, "order"), Decimal(l.row));
        EXPECT_EQ(text(t, l.row, "chkname"), l.item.text);
        EXPECT_EQ(number(t, l.row, "unitout"), l.unitout);
        EXPECT_EQ(number(t, l.row, "unit"), l.unit);
        EXPECT_EQ(text(t, l.row, "nameunit"), l.item.unit);
        // Blank even for paper, whose line had a note before the cut.
        EXPECT_EQ(text(t, l.row, "note"), QString());
    }
    EXPECT_EQ(table(data::lichkout())->reccount(), 2);
    // The lines' notes are blanked; nothing else of them changes.
    EXPECT_EQ(text(data::master3(), 1, "note"), QString());
    EXPECT_EQ(number(data::master3(), 1, "unit"), Decimal(3));
}

TEST_F(RequisitionCut, RefusalsComeInOrderAndWriteNothing) {
    // The year 2563 is the calendar year 2020 and runs from the October before it. The two asserts
    // pin the dates, as the cases below are worked out from them and would otherwise move along
    // with a wrong start or end.
    const QDate first = posting::fiscalYearStart(kYear), last = posting::fiscalYearEnd(kYear);
    ASSERT_EQ(first, QDate(2019, 10, 1));
    ASSERT_EQ(last, QDate(2020, 9, 30));
    // A case without a refusal is one the user cancels: the question is then the last message
    // shown.
    struct Case {
        const char* what;
        std::function<void(requisitions::CutSettings&)> change;
        Answer answer;
        std::optional<Message> refusal;
    };
    // A missing date is refused with the same message as one outside the year. A number or name
    // made of blanks counts as empty, and where both are missing the number is reported first.
    const std::vector<Case> cases = {
        {"Cancel", [](auto&) {}, Answer::Cancel, std::nullopt},
        {"a day before the year", [&](auto& c) { c.date = first.addDays(-1); }, Answer::Ok,
         requisitions::notices::cutDateOutsideYear()},
        {"a day after the year", [&](auto& c) { c.date = last.addDays(1); }, Answer::Ok,
         requisitions::notices::cutDateOutsideYear()},
        {"no date", [&](auto& c) { c.date = QDate(); }, Answer::Ok,
         requisitions::notices::cutDateOutsideYear()},
        {"blank number and name: the number's message only",
         [](auto& c) {
             c.number = QStringLiteral("   ");
             c.name.clear();
         },
         Answer::Ok, requisitions::notices::cutNoNumber()},
        {"blank name", [](auto& c) { c.name = QStringLiteral("  "); }, Answer::Ok,
         requisitions::notices::cutNoName()},
    };
    // Taken once, before the loop, so every case is measured against the untouched state and a
    // write by an earlier case cannot slip into the expected value.
    const std::string before = snapshot();
    for (const Case& c : cases) {
        // Fresh settings for each case, so the one change made to them is the sole reason for the
        // refusal.
        requisitions::CutSettings settings = example();
        c.change(settings);
        standOn(id);
        s.desktop.messages.shown.clear();
        s.desktop.messages.answers.assign(1, c.answer);
        // Cancelling and being refused give the same outcome. The messages are what tells them
        // apart.
        EXPECT_EQ(requisitions::cut(settings), CutOutcome::Stopped) << c.what;
        // The question comes before the settings are checked, so a refused cut shows two messages
        // and a cancelled one shows one. It is an assert because the lines below read the first
        // and the last message.
        ASSERT_EQ(s.desktop.messages.shown.size(), c.refusal ? 2u : 1u) << c.what;
        // The second of the two buttons, Cancel, is the default, so pressing Enter by habit does
        // not start a cut.
        EXPECT_TRUE(isMessage(s.desktop.messages.shown.front(),
                              {.text = QStringLiteral("ต้องการโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง"),
                               .icon = Icon::Question,
                               .buttons = Buttons::OkCancel,
                               .defaultButton = 2}));
        if (c.refusal) {
            EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                                  {.text = c.refusal->text, .title = c.refusal->title, .icon = Icon::Stop}))
                << c.what;
        }
        EXPECT_EQ(snapshot(), before) << c.what;
    }
    // The eight leading blanks belong to the message's text and must survive any tidying of it.
    EXPECT_TRUE(requisitions::notices::cutDateOutsideYear().text.startsWith(QString(8, u' ') +
                                                                            QStringLiteral("วันที่")));
    // Both ends of the year are inside it.
    for (const QDate& d : {first, last}) {
        requisitions::CutSettings settings = example();
        settings.date = d;
        EXPECT_EQ(cutRequisition(id, settings), CutOutcome::Cut) << d.toString(Qt::ISODate).toStdString();
        // Puts the requisition back to uncut so that the loop can cut it again on the other date.
        // If this fails, the next round means nothing, hence the assert.
        ASSERT_EQ(withdraw(), WithdrawOutcome::Withdrawn);
    }
}

TEST_F(RequisitionCut, AWithdrawalFreesTheRowsAndTheNextCutTakesThemAgainWithTheKeptDefaults) {
    ASSERT_EQ(cutRequisition(id), CutOutcome::Cut);
    ASSERT_EQ(withdraw(), WithdrawOutcome::Withdrawn);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(),
                          {.text = QStringLiteral("การถอนการโอนตัดยอดจากบัญชีวัสดุสิ้นเปลือง ถูกต้อง"),
                           .title = QStringLiteral("การถอนการโอนตัดยอดถูกต้อง"),
                           .icon = Icon::Exclamation}));

    // Today is the test desktop's clock, the same one the withdrawal goes by, so the result does
    // not depend on the day the test is run.
    const QDate today = s.desktop.clock.today();
    EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(false));
    EXPECT_EQ(at(data::master1(), id, "code"), db::Value(QString()));
    EXPECT_EQ(number(data::master1(), id, "idcode"), Decimal(0));
    EXPECT_EQ(number(data::master1(), id, "orderberg"), Decimal(0));
    for (const char* f : {"day1", "d_mob", "day2", "day3"})
        EXPECT_EQ(at(data::master1(), id, f), db::Value(today)) << f;
    // dayown alone keeps the date of the cut. It is the date the next cut form is expected to
    // offer, although the other four have moved to today.
    EXPECT_EQ(at(data::master1(), id, "dayown"), db::Value(QDate(2019, 11, 20)));
    EXPECT_EQ(slice("cr19", "requisition_number"), QStringLiteral("7/2563"));
    EXPECT_EQ(s->dta.text(slot::kFingerprint), storedCaseFingerprint(master1()));
    // A freed row is marked in both ways and has its link to the requisition set to 0, so it no
    // longer counts as this requisition's and can be taken by a later cut.
    for (qint64 r : {1, 2}) {
        EXPECT_TRUE(table(data::typd12())->isDeleted(r));
        EXPECT_EQ(text(data::typd12(), r, "del"), QStringLiteral("*"));
        EXPECT_EQ(number(data::typd12(), r, "idcode"), Decimal(0));
        EXPECT_EQ(at(data::typd12(), r, "day1"), db::Value(today));
        EXPECT_TRUE(table(data::lichkout())->isDeleted(r));
        EXPECT_EQ(text(data::lichkout(), r, "del"), QStringLiteral("*"));
        EXPECT_EQ(number(data::lichkout(), r, "idno"), Decimal(0));
        EXPECT_EQ(text(data::lichkout(), r, "chkname"), QString());
    }

    // The next cut form offers the withdrawn cut's settings.
    EXPECT_EQ(requisitions::cutDefaults(cases::CaseRow::of(master1()), posting::sessionFirstRows()), [] {
        // The defaults are read back from stored fields and come padded to their widths, for
        // example the name to 60 and the number to 25. The example's texts are short, so they are
        // filled up before the two are compared.
        requisitions::CutSettings c = example();
        c.rank = c.rank.leftJustified(30, u' ');
        c.name = c.name.leftJustified(60, u' ');
        c.position = c.position.leftJustified(60, u' ');
        c.number = c.number.leftJustified(25, u' ');
        c.department = c.department.leftJustified(15, u' ');
        return c;
    }());

    ASSERT_EQ(cutRequisition(id), CutOutcome::Cut);
    // Had the second cut appended its rows, there would be 4 in each table. The count stays at 2,
    // and the live rows below show that the freed ones were really taken back into use.
    EXPECT_EQ(table(data::typd12())->reccount(), 2);
    EXPECT_EQ(table(data::lichkout())->reccount(), 2);
    EXPECT_EQ(liveRows(data::typd12()), 2);
    EXPECT_EQ(liveRows(data::lichkout()), 2);
}

// The share stops answering as soon as the cut (then its withdrawal) has committed: the year's file
// goes away while the done message is up. The rows hold the whole write, the user is told it is done,
// and the failed re-read of the screen says only that the screen is not up to date.
TEST_F(RequisitionCut, ACutAndItsWithdrawalAreReportedDoneWhenTheShareGoesAwayAfterTheirCommit) {
    // The two operations have outcomes of different types, so run reduces each to whether it
    // succeeded, and one loop can serve both.
    struct Step {
        QString doneTitle, doneText;
        std::function<bool()> run;
        bool cut; // the requisition stands cut afterwards
    };
    // The order matters: the withdrawal needs the cut that the first step leaves behind.
    const Step steps[] = {
        {QStringLiteral("โอนตัดยอดบัญชีวัสดุสิ้นเปลือง"), QStringLiteral("การโอนตัดยอดออกจากบัญชีวัสดุสิ้นเปลือง ถูกต้อง"),
         [this] { return cutRequisition(id) == CutOutcome::Cut; }, true},
        {QStringLiteral("การถอนการโอนตัดยอดถูกต้อง"), QStringLiteral("การถอนการโอนตัดยอดจากบัญชีวัสดุสิ้นเปลือง ถูกต้อง"),
         [this] { return withdraw() == WithdrawOutcome::Withdrawn; }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.doneTitle.toStdString());
        // Messages are not cleared between the steps, so those of this step are counted from here.
        const size_t before = s.desktop.messages.shown.size();
        // The done message is the one moment between the commit and the re-read of the screen that
        // a test can get hold of. The question shown earlier has another title, so the year's file
        // is still there when the rows are written.
        s.desktop.messages.onShow = [this, &step](const Message& m) {
            if (m.title == step.doneTitle) s->database()->detach(db::Folder::Year, kYear);
        };
        ASSERT_TRUE(step.run());
        // Taken off before the year is attached again, so that no later message can detach it a
        // second time.
        s.desktop.messages.onShow = nullptr;
        const std::vector<Message>& shown = s.desktop.messages.shown;
        // An assert, because the two checks below index into the list and would run past its end
        // if a message were missing.
        ASSERT_EQ(shown.size(), before + 3); // the question, done, the screen not up to date
        EXPECT_EQ(shown[before + 1].text, step.doneText);
        EXPECT_TRUE(isMessage(shown[before + 2], {.text = posting::notices::doneScreenNotCurrent().text,
                                                  .title = QStringLiteral("บันทึกเรียบร้อย แต่แสดงข้อมูลล่าสุดไม่ได้"),
                                                  .icon = Icon::Exclamation}));

        // The rows can be read again from here on. What they hold was written before the file went
        // away, which is how the test knows the commit was complete.
        s->database()->attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
        EXPECT_EQ(at(data::master1(), id, "trantabian"), db::Value(step.cut));
        // Two lines give two live rows after the cut, and the withdrawal frees both, leaving 0.
        EXPECT_EQ(liveRows(data::typd12()), step.cut ? 2 : 0);
        EXPECT_EQ(liveRows(data::lichkout()), step.cut ? 2 : 0);
        // The machine works on, the year opened again.
        unusedata();
        usedata();
        openYear(QStringLiteral("63"));
        // The stored fingerprint is worked out from the row master1 stands on, so after reopening
        // the year it has to be put on this requisition before the comparison.
        master1().go(id);
        EXPECT_EQ(s->dta.text(slot::kFingerprint), storedCaseFingerprint(master1())); // as the hub knows it
    }
}

TEST_F(RequisitionCut, ARequisitionNamingNoPersonOrDepartmentOffersTheFirstOnes) {
    table(data::master1())
        ->write(id, {{"idn_berg", 0}, {"idplace", 0}, {"nameberg", QStringLiteral("ไม่ใช้")}});
    // The write went to the table directly, so master1 has to read its row again before CaseRow
    // takes the values from it.
    master1().refresh();
    const requisitions::CutSettings c =
        requisitions::cutDefaults(cases::CaseRow::of(master1()), posting::sessionFirstRows());
    // With both numbers at 0 the first person and first department are offered. The name still
    // stored on the requisition, ไม่ใช้, must be passed over: the number decides, not the text.
    EXPECT_EQ(c.personId, 1);
    EXPECT_EQ(c.name.trimmed(), QStringLiteral("สมศักดิ์ ใจดี"));
    EXPECT_EQ(c.rank.trimmed(), QStringLiteral("นาย"));
    EXPECT_EQ(c.position.trimmed(), QStringLiteral("ผู้อำนวยการโรงเรียน"));
    EXPECT_EQ(c.departmentId, 1);
    EXPECT_EQ(c.department.trimmed(), QStringLiteral("บริหาร"));
    EXPECT_EQ(c.date, QDate(2019, 11, 5));
}

} // namespace
} // namespace mrv::test
