// The export of cases without its window: each case's row of the work table, the fresh copy that
// reuses the rows and a stopped copy that leaves the last one, the marks, the numbering in the chosen
// order and the two files as a spreadsheet reads them.
#include "registers/caseexport.h"

#include "registers/worktable.h"

#include "registers/registers_fixture.h"

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

// Copies the cases of master1 into the work table excel_1, then marks, numbers and exports its
// rows. The steps build on each other: copyCases fills the rows, the mark calls choose among them,
// numberMarked gives the chosen ones their order and exportCases writes them to a spreadsheet
// file. Rows are checked by record number straight from the table, which follows the case ids here
// because the cases are copied in order. A wait window made to stop at a given step and prepared
// answers to the messages stand for the user.
class CaseExportTest : public RegistersTest {
protected:
    void SetUp() override {
        RegistersTest::SetUp();
        open();
        // The work table is opened after open(), which starts the session whose work area holds
        // it.
        s->work().open(data::excel_1());
    }
    db::Cursor& excel1() { return s->work()[QStringLiteral("excel_1")]; }
    // Walks the table with a cursor of its own, so the position of excel1() neither matters nor
    // changes. Rows freed by a later copy are passed over, although they still count in
    // reccount().
    std::vector<qint64> inUse() {
        db::Cursor c(s->database()->table(data::excel_1()));
        std::vector<qint64> out;
        for (bool ok = c.top(); ok; ok = c.next())
            out.push_back(c.recno());
        return out;
    }
    // Answers the text as stored, with any padding; callers trim it where the width does not
    // matter.
    QString text(qint64 recno, const char* f) { return stored(data::excel_1(), recno, f).toText(); }
    // A purchase of budget money, VAT inside the prices, with its request, order and project.
    qint64 purchase(const QDate& request, const char* number, const char* total7sum, int days = 15) {
        // The two totals differ on purpose: with kidpasee 1 the amount has to come from total7sum,
        // and a 1.00 in the row would betray the wrong one. The blanks put the project behind the
        // first 70 characters of krongkan and the number behind the first 100 of cr19, where the
        // copy looks for them.
        return addCase(Kind::Purchase,
                       {{QStringLiteral("kidpasee"), 1},
                        {QStringLiteral("total7sum"), Decimal(total7sum)},
                        {QStringLiteral("totalsum"), Decimal("1.00")},
                        {QStringLiteral("d_note"), request},
                        {QStringLiteral("daysb1"), request.addDays(3)},
                        {QStringLiteral("w_day"), days},
                        {QStringLiteral("story"), QStringLiteral("ขอซื้อวัสดุสำนักงาน")},
                        {QStringLiteral("bab"), cases::kMethodSpecific},
                        {QStringLiteral("ran"), QStringLiteral("ร้านสมใจ")},
                        {QStringLiteral("krongkan"), QString(70, u' ') + QStringLiteral("โครงการพัฒนาห้องสมุด")},
                        {QStringLiteral("cr19"), QString(100, u' ') + QString::fromUtf8(number)}});
    }
};

TEST_F(CaseExportTest, EachColumnOfACasesRow) {
    const qint64 id = purchase(QDate(2024, 1, 5), "12/2567", "1234.50");
    copyCases(master1().table(), excel1().table());
    // The period in timein runs from the request date over w_day days: 5 January and 15 days give
    // 20 January. Counted from the order date of 8 January it would end on the 23rd. Both no and
    // no_order start out as the case's id until the rows are numbered.
    const db::Assignments want = {
        {"del", " "},
        {"get1", " "},
        {"idno", id},
        {"no", id},
        {"no_order", id},
        {"d_nob", QDate(2024, 1, 5)},
        {"d_nob_t", "5 มกราคม 2567"},
        {"d_buy", QDate(2024, 1, 8)},
        {"d_buy_t", "8 มกราคม 2567"},
        {"lagtisb1", "12/2567"},
        {"raykan", "ขอซื้อวัสดุสำนักงาน"},
        {"timein", "5 ม.ค. 67-20 ม.ค. 67"},
        {"ngan1", "โครงการพัฒนาห้องสมุด"},
        {"baht1", "         1,234.50"}, // 17 characters
        {"ngan2", ""},
        {"baht2", ""},
        {"bab", "เฉพาะเจาะจง"},
        {"n_dmob", "15 วัน"},
        {"lagti1", "12/2567"},
        {"ran", "ร้านสมใจ"},
        {"note", ""},
        {"lagti2", "12/2567"},
        {"daysanya", "8 มกราคม 2567"},
    };
    for (const auto& [f, v] : want) {
        const db::Value got = stored(data::excel_1(), 1, f.toLatin1().constData());
        // Texts are compared without their outer blanks, so padding in the table does not count;
        // dates and numbers have to match exactly.
        if (v.isText())
            EXPECT_EQ(got.toText().trimmed(), v.toText().trimmed()) << f.toStdString();
        else
            EXPECT_EQ(got, v) << f.toStdString();
    }
    // The loop above trims, so the width is checked here: 1,234.50 has 8 characters, and 9 blanks
    // in front fill the 17.
    EXPECT_EQ(text(1, "baht1").size(), 17);
    EXPECT_EQ(text(1, "baht1").left(9), QString(9, u' '));
}

TEST_F(CaseExportTest, OtherKindsMoneyAndMethods) {
    // A hire of other money with VAT on top; a zero total leaves its amount empty, its project not.
    addCase(Kind::Hire, {{QStringLiteral("ngob"), 3},
                         {QStringLiteral("totalsum"), Decimal(0)},
                         {QStringLiteral("bab"), cases::kMethodGeneral},
                         {QStringLiteral("d_note"), QDate(2023, 12, 1)},
                         {QStringLiteral("krongkan"), QString(70, u' ') + QStringLiteral("โครงการทัศนศึกษา")}});
    // With ngob 2 the amount goes into baht2, as the project of the case with ngob 3 went into
    // ngan2; ngob 1 fills ngan1 and baht1. No method is given, so bab falls back to the same text
    // as kMethodOther.
    addCase(Kind::Donation, {{QStringLiteral("totalsum"), Decimal("500.00")}, {QStringLiteral("ngob"), 2}});
    addCase(Kind::Requisition, {{QStringLiteral("bab"), cases::kMethodSelection}});
    addCase(Kind::Purchase, {{QStringLiteral("bab"), cases::kMethodOther}});
    copyCases(master1().table(), excel1().table());
    EXPECT_EQ(inUse(), (std::vector<qint64>{1, 2, 3, 4})); // requisitions are copied too
    // The budget column stays empty although the case has a project, because its ngob is not 1.
    EXPECT_EQ(text(1, "ngan1").trimmed(), QString());
    EXPECT_EQ(text(1, "baht2").trimmed(), QString());
    EXPECT_EQ(text(1, "ngan2").trimmed(), QStringLiteral("โครงการทัศนศึกษา"));
    EXPECT_EQ(text(1, "timein").trimmed(), QStringLiteral("1 ธ.ค. 66-1 ธ.ค. 66")); // w_day 0
    EXPECT_EQ(text(1, "n_dmob").trimmed(), QStringLiteral("0 วัน"));
    EXPECT_EQ(text(2, "baht2").trimmed(), QStringLiteral("500.00"));
    const struct {
        qint64 row;
        const char* bab;
    } methods[] = {{1, "ประกาศเชิญชวนทั่วไป"}, {2, "อื่นๆ"}, {3, "คัดเลือก"}, {4, "อื่นๆ"}};
    for (const auto& m : methods)
        EXPECT_EQ(text(m.row, "bab").trimmed(), QString::fromUtf8(m.bab)) << m.row;
}

TEST_F(CaseExportTest, AFreshCopyReusesTheRowsAndAStoppedOneLeavesTheLast) {
    for (int i = 0; i < 5; ++i)
        purchase(QDate(2024, 2, 1 + i), "1", "10.00");
    ASSERT_TRUE(copyCases(master1().table(), excel1().table()));
    // Every row is marked so that the next copy has marks to clear.
    markAll(excel1(), true);
    // The year now has three cases: rows 1-3 in use and unmarked, rows 4-5 free.
    db::Database& d = *s->database();
    d.attach(db::Folder::Year, in.year(kYear), db::Use::Shared, kYear);
    auto m = table(data::master1());
    // Both deletions are committed together, and master1 is refreshed afterwards so that its
    // cursor sees them.
    auto tx = d.transaction();
    m->setDeleted(4, true);
    m->setDeleted(5, true);
    tx.commit();
    master1().refresh();
    ASSERT_TRUE(copyCases(master1().table(), excel1().table()));
    EXPECT_EQ(inUse(), (std::vector<qint64>{1, 2, 3}));
    // The two rows no longer needed stay in the table with a star in del, ready for a later copy
    // to take up again.
    EXPECT_EQ(local(data::excel_1()).reccount(), 5);
    EXPECT_EQ(text(4, "del"), QStringLiteral("*"));
    EXPECT_EQ(text(1, "get1").trimmed(), QString());

    // Stopped on the second case: the copy of before stands, marks and all.
    markAll(excel1(), true);
    // Cases 4 and 5 come back, so the copy has five cases to do and a stop at the second falls in
    // the middle.
    auto tx2 = d.transaction();
    m->setDeleted(4, false);
    m->setDeleted(5, false);
    tx2.commit();
    stopAt(2);
    EXPECT_FALSE(copyCases(master1().table(), excel1().table()));
    EXPECT_EQ(inUse(), (std::vector<qint64>{1, 2, 3}));
    // A copy that had kept its first steps would have cleared marks or brought rows 4 and 5 back
    // into use.
    EXPECT_EQ(text(2, "get1"), kMark);
    // The stopping display has to go first, or the next copy would end at its second step too.
    setProgressDisplay({});
    // Five cases and three new ones make eight: the copy takes the five rows there are, two of
    // them free, and has to append the rest.
    for (int i = 0; i < 3; ++i)
        purchase(QDate(2024, 3, 1), "1", "10.00");
    ASSERT_TRUE(copyCases(master1().table(), excel1().table()));
    EXPECT_EQ(inUse().size(), 8u); // three rows appended
}

TEST_F(CaseExportTest, MarksByMonthAndRangeOnlyAdd) {
    purchase(QDate(2023, 10, 3), "A", "1.00");
    purchase(QDate(2024, 10, 20), "B", "1.00"); // another year's October
    purchase(QDate(2024, 1, 10), "C", "1.00");
    purchase(QDate(2024, 1, 25), "D", "1.00");
    purchase(QDate(2024, 2, 2), "E", "1.00");
    copyCases(master1().table(), excel1().table());
    db::Cursor& c = excel1();
    // Reads the five rows by number, so it does not depend on where the mark calls leave the
    // cursor.
    auto marked = [this] {
        std::vector<qint64> out;
        for (qint64 r = 1; r <= 5; ++r)
            if (text(r, "get1") == kMark) out.push_back(r);
        return out;
    };
    // Only the month counts: October 2023 and October 2024 are both marked.
    EXPECT_EQ(markMonth(c, DateField::Request, 10), 2);
    EXPECT_EQ(marked(), (std::vector<qint64>{1, 2}));
    // A range typed the wrong way round marks what the right way does; marks stay.
    EXPECT_EQ(markRange(c, DateField::Request, QDate(2024, 1, 25), QDate(2024, 1, 10)), 2);
    EXPECT_EQ(marked(), (std::vector<qint64>{1, 2, 3, 4}));
    // The order dates are three days on: 5 February falls in the range of 1-5 February.
    EXPECT_EQ(markRange(c, DateField::Order, QDate(2024, 2, 1), QDate(2024, 2, 5)), 1);
    EXPECT_EQ(marked(), (std::vector<qint64>{1, 2, 3, 4, 5}));
    // toggleMark works on the row pointed at. Row 3 was marked by the range above, so it loses its
    // mark and the others keep theirs.
    c.go(3);
    toggleMark(c);
    EXPECT_EQ(marked(), (std::vector<qint64>{1, 2, 4, 5}));
}

TEST_F(CaseExportTest, TheMarkedRowsNumberedInTheChosenOrderIntoBothFiles) {
    // The cases are entered out of date order, so numbering by request date cannot agree with the
    // record order by chance.
    purchase(QDate(2024, 1, 20), "20/2567", "2000.00");
    purchase(QDate(2024, 1, 5), "5/2567", "500.00");
    purchase(QDate(2024, 1, 9), "9/2567", "0");
    // A text that begins with an equals sign has to reach the file as text and not as a formula.
    // This case has no request date either.
    addCase(Kind::Purchase, {{QStringLiteral("story"), QStringLiteral("=HYPERLINK(\"x\")")}});
    copyCases(master1().table(), excel1().table());
    db::Cursor& c = excel1();
    // Row 3 is left out: it must neither take a number nor appear in the files.
    for (qint64 r : {1, 2, 4}) {
        c.go(r);
        setMark(c, true);
    }
    c.go(1); // a correction typed on page 3
    // The correction goes into the work row and not into the case, so the export has to read
    // excel_1. Its leading minus sign must not turn the text into anything else.
    c.replace(QStringLiteral("ran"), QStringLiteral("-ร้านแก้ไข-"));
    EXPECT_EQ(numberMarked(c, caseOrderTag(CaseOrder::RequestDate)), 3);
    // The request dates order them: case 4 (no date) first, then 5 and 20 January.
    EXPECT_EQ(stored(data::excel_1(), 4, "no"), db::Value(1));
    EXPECT_EQ(stored(data::excel_1(), 2, "no"), db::Value(2));
    EXPECT_EQ(stored(data::excel_1(), 1, "no"), db::Value(3));
    // Rows 1 and 3 now both hold the number 3. This does not show in the files, since unmarked
    // rows are not written.
    EXPECT_EQ(stored(data::excel_1(), 3, "no"), db::Value(3)); // unmarked: keeps its id

    ASSERT_EQ(exportCases(c, CaseFile::Customer), ExportOutcome::Written);
    ASSERT_EQ(exportCases(c, CaseFile::All), ExportOutcome::Written);
    const Sheet customer = readSheet(exported(QStringLiteral("excel1")));
    const Sheet all = readSheet(exported(QStringLiteral("excel2")));
    // The customer's file lacks IDNO, D_NOB_T, D_BUY_T and LAGTISB1, so from TIMEIN on its columns
    // stand four places further left: BAHT1 is column 4 here and column 8 in the full file.
    EXPECT_EQ(customer.row(0), (QStringList{"NO", "TIMEIN", "RAYKAN", "NGAN1", "BAHT1", "NGAN2", "BAHT2",
                                            "BAB", "N_DMOB", "LAGTI1", "RAN", "NOTE", "LAGTI2", "DAYSANYA"}));
    EXPECT_EQ(all.row(0), (QStringList{"NO", "IDNO", "D_NOB_T", "D_BUY_T", "LAGTISB1", "TIMEIN", "RAYKAN",
                                       "NGAN1", "BAHT1", "NGAN2", "BAHT2", "BAB", "N_DMOB", "LAGTI1", "RAN",
                                       "NOTE", "LAGTI2", "DAYSANYA"}));
    // The heading and the three marked rows. Row 0 is the heading, so a case's row in the sheet
    // equals its number.
    ASSERT_EQ(all.rows.size(), 4u);
    EXPECT_EQ(customer.rows.size(), 4u);
    EXPECT_EQ(all.at(1, 1), (SheetCell{SheetCell::Kind::Number, "4", "0"}));
    EXPECT_EQ(all.at(1, 6), (SheetCell{SheetCell::Kind::Text, "=HYPERLINK(\"x\")", ""}));
    EXPECT_EQ(all.at(2, 2), (SheetCell{SheetCell::Kind::Text, "5 มกราคม 2567", ""}));
    // The work table keeps the amount as padded text, yet the file gets a real number with a
    // format for the thousands and the decimals.
    EXPECT_EQ(all.at(2, 8), (SheetCell{SheetCell::Kind::Number, "500", "#,##0.00"}));
    EXPECT_EQ(all.at(3, 14), (SheetCell{SheetCell::Kind::Text, "-ร้านแก้ไข-", ""}));
    EXPECT_EQ(customer.at(3, 4), (SheetCell{SheetCell::Kind::Number, "2000", "#,##0.00"}));
    EXPECT_EQ(customer.text(3, 0), QStringLiteral("3"));
}

TEST_F(CaseExportTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSoAndACancelLeavesNone) {
    purchase(QDate(2024, 1, 5), "1", "100.00");
    purchase(QDate(2024, 1, 6), "2", "200.00");
    copyCases(master1().table(), excel1().table());
    markAll(excel1(), true);
    numberMarked(excel1(), {});
    ASSERT_EQ(exportCases(excel1(), CaseFile::All), ExportOutcome::Written);
    const QString file = exported(QStringLiteral("excel2"));
    // The time is noted before the second export, because a rewritten file would hold the same
    // rows and could not be told apart by its content.
    const QDateTime first = QFileInfo(file).lastModified();

    s.desktop.messages.answers = {Answer::No};
    EXPECT_EQ(exportCases(excel1(), CaseFile::All), ExportOutcome::Declined);
    // The second button, No, is the default, so confirming without reading keeps the file.
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.title = QStringLiteral("เขียนทับแฟ้ม Excel"),
                                                      .icon = Icon::Question,
                                                      .buttons = Buttons::YesNo,
                                                      .defaultButton = 2}));
    EXPECT_TRUE(s.desktop.messages.last().text.contains(QDir::toNativeSeparators(file)));

    // The wait window's Cancel on the second row: the earlier file stays, nothing else is left.
    stopAt(2);
    // The user agrees to the overwriting and cancels only then, so the answer alone must not cost
    // the earlier file.
    s.desktop.messages.answers = {Answer::Yes};
    EXPECT_EQ(exportCases(excel1(), CaseFile::All), ExportOutcome::Stopped);
    // The listing includes hidden files, so a half-written file left beside the old one would be
    // found.
    EXPECT_EQ(exportFolderFiles(), QStringList{QStringLiteral("excel2.xlsx")});
    EXPECT_EQ(QFileInfo(file).lastModified(), first);
    // The heading and both cases are still readable, so the file is whole and not cut off at the
    // stopped row.
    EXPECT_EQ(readSheet(file).rows.size(), 3u);
}

} // namespace
} // namespace mrv::test
