// The export of case lines without its window: the rows of the numbered lines with the case's and
// the catalogue's texts, the marks by group, the files.
#include "registers/lineexport.h"

#include "data/master1.h"
#include "data/master2.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "registers/exporttexts.h"
#include "registers/worktable.h"

#include "registers/registers_fixture.h"
#include "support/peer.h"

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

// The expected rows below show how a code splits: one digit for the register, five for the type,
// seven for the kind. "1000010000001" is 1, 00001 and 0000001, matching typd1's idno and typd11's
// chanit; kChair is 3, 00003 and 0000002, matching typd3 and typd31. kUnknown ends in 0000099,
// which SetUp gives no row, so its type is found and its kind is not. Change a code here and the
// seeded rows must change with it.
const QString kPaper = QStringLiteral("1000010000001");   // a consumable kind in the catalogue
const QString kChair = QStringLiteral("3000030000002");   // a durable kind in the catalogue
const QString kUnknown = QStringLiteral("1000010000099"); // the type exists, the kind does not

// Seeds the catalogue with one consumable and one durable kind before each test. A test then adds
// its cases, calls copy() to fill excel_2, and reads the result back by record number.
class LineExportTest : public RegistersTest {
protected:
    void SetUp() override {
        RegistersTest::SetUp();
        // A connection of the fixture's own, gone when SetUp returns. The rows are committed
        // through it before a test calls open().
        db::Database d(in.program);
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        auto tx = d.transaction();
        // typd11 refers to this row through typepd1, which must equal idno; the same holds for
        // typd31 and typd3 below. Break the pair and the type text would no longer belong to the
        // kind.
        d.table(data::typd1())->append({{"idno", "00001"}, {"typepd1", "วัสดุสำนักงาน"}});
        d.table(data::typd11())
            ->append({{"typepd1", "00001"}, {"chanit", "0000001"}, {"n_chanit", "กระดาษ A4"}});
        d.table(data::typd3())->append({{"idno", "00003"}, {"typepd3", "ครุภัณฑ์สำนักงาน"}});
        d.table(data::typd31())->append({{"typepd3", "00003"}, {"chanit", "0000002"}, {"n_chanit", "เก้าอี้"}});
        tx.commit();
    }
    // Looks the cursor up by its name in the work area, so it is for use after copy() has opened
    // excel_2.
    db::Cursor& excel2() { return s->work()[QStringLiteral("excel_2")]; }
    // Trims the padding, so a check through text() says nothing about a field's width or
    // alignment. Where those matter the tests compare stored() directly.
    QString text(qint64 recno, const char* f) { return stored(data::excel_2(), recno, f).toText().trimmed(); }
    // The ASSERT inside ends this helper alone: after a failed copy the calling test still runs
    // on, with the failure recorded. A caller that does not need the number of rows leaves the
    // pointer null.
    void copy(qint64* copied = nullptr) {
        s->work().open(data::excel_2());
        ASSERT_TRUE(copyLines(master1().table(), master2().table(), excel2().table(), copied));
    }
};

TEST_F(LineExportTest, TheRowsOfTheNumberedLines) {
    open();
    // The case whose columns are all filled. cr19 and cr7 hold several values at fixed positions,
    // hence the runs of blanks: the number read back as no_jay starts after 225 characters, the
    // title of the borrower's name after 120. Shift either run and the export would cut its text
    // from the wrong place.
    const qint64 a = addCase(Kind::Purchase, {{"kidpasee", 1},
                                              {"pasee", Decimal(7)},
                                              {"order", 3},
                                              {"trantabian", true},
                                              {"bookno", "12"},
                                              {"lagti", "345"},
                                              {"cr19", QString(225, u' ') + QStringLiteral("บ.15/2567")},
                                              {"cr7", QString(120, u' ') + QStringLiteral("นาง ")},
                                              {"nameberg", QStringLiteral("สมศรี ใจดี")},
                                              {"day1", QDate(2024, 2, 3)},
                                              {"dayown", QDate(2024, 2, 1)},
                                              {"ngob", 5},
                                              {"n_ngob", QStringLiteral("เงินรายได้สถานศึกษา")},
                                              {"place", QStringLiteral("วิชาการ")},
                                              {"typenewold", cases::kCharacterNew},
                                              {"bab", cases::kMethodSpecific},
                                              {"ran", QStringLiteral("ร้านสมใจ")}});
    addCase(Kind::Hire, {{"order", 0}}); // no numbered line: no row
    // No kidpasee, character, method or day1 is given, so this case shows what the export writes
    // for columns left at their defaults.
    const qint64 c = addCase(Kind::Donation, {{"order", 1}, {"ngob", 3}});
    // The arguments after the item text are the quantity, the price without VAT and the price with
    // it. Lines of the two cases are added interleaved (a, c, a, a, a), so a copy that merely
    // followed the record order of master2 would put the donation's line second instead of last.
    addCaseLine(a, 1, kPaper, QStringLiteral("กระดาษ A4 80 แกรม"), "10", "100.00", "107.00");
    addCaseLine(c, 1, kChair, QStringLiteral("เก้าอี้บริจาค"), "2", "500.00", "535.00");
    addCaseLine(a, 2, kUnknown, QStringLiteral("กระดาษสี"), "1", "50.00", "53.50");
    // Line number 0 marks a remark that belongs to no numbered item. It is why five lines are
    // added and four are copied.
    addCaseLine(a, 0, QString(), QStringLiteral("หมายเหตุ ส่งของภายใน 7 วัน"), "0", "0", "0");
    addCaseLine(a, 3, QString(), QStringLiteral("ค่าขนส่ง"), "1", "1234567.89", "1320987.64");
    qint64 copied = 0;
    copy(&copied);
    EXPECT_EQ(copied, 4);
    // Case order first, then line order; no_order runs over the copy.
    const struct {
        // The price follows the case's kidpasee: case a has 1 and takes the price with VAT, 107.00
        // x 10 = 1070.00, while case c takes the one without, 500.00 x 2 = 1000.00. The last three
        // texts come from the code: an unknown kind still gets its register and type, and a line
        // without a code gets none of the three.
        qint64 idno;
        int order;
        const char* perunit;
        const char* total;
        const char* tabian;
        const char* type;
        const char* chanit;
    } rows[] = {{a, 1, "107.00", "1070.00", "บัญชีวัสดุสิ้นเปลือง", "วัสดุสำนักงาน", "กระดาษ A4"},
                {a, 2, "53.50", "53.50", "บัญชีวัสดุสิ้นเปลือง", "วัสดุสำนักงาน", ""},
                {a, 3, "1320987.64", "1320987.64", "", "", ""},
                {c, 1, "500.00", "1000.00", "ทะเบียนครุภัณฑ์", "ครุภัณฑ์สำนักงาน", "เก้าอี้"}};
    // Record numbers start at 1 and the array at 0, hence r - 1 below.
    for (qint64 r = 1; r <= 4; ++r) {
        const auto& w = rows[r - 1];
        EXPECT_EQ(stored(data::excel_2(), r, "idno"), db::Value(w.idno)) << r;
        EXPECT_EQ(stored(data::excel_2(), r, "order"), db::Value(w.order)) << r;
        EXPECT_EQ(stored(data::excel_2(), r, "no_order"), db::Value(r)) << r;
        EXPECT_EQ(text(r, "perunit"), QString::fromUtf8(w.perunit)) << r;
        EXPECT_EQ(text(r, "total_sum"), QString::fromUtf8(w.total)) << r;
        EXPECT_EQ(text(r, "tabian"), QString::fromUtf8(w.tabian)) << r;
        EXPECT_EQ(text(r, "type"), QString::fromUtf8(w.type)) << r;
        EXPECT_EQ(text(r, "chanit"), QString::fromUtf8(w.chanit)) << r;
    }
    EXPECT_EQ(stored(data::excel_2(), 1, "unit").toText(), QStringLiteral("       10.00")); // 12 characters
    // These are checked on record 2, the second line of case a, so they show that the case's texts
    // are repeated on a line after the first. Dates are written with the Buddhist year: 2024 + 543
    // = 2567. The title cut from cr7 is joined to nameberg without a blank.
    const db::Assignments caseTexts = {{"bookno", "12"},
                                       {"lagti", "345"},
                                       {"no_jay", "บ.15/2567"},
                                       {"trantabian", "โอนลงทะเบียนแล้ว"},
                                       {"pasee", "7.00"},
                                       {"kidpasee", "ภาษีรวมในราคาสินค้า"},
                                       {"name_berg", "นางสมศรี ใจดี"},
                                       {"day_berg", "3 กุมภาพันธ์ 2567"},
                                       {"ngob", "เงินรายได้สถานศึกษา"},
                                       {"place", "วิชาการ"},
                                       {"dyma", "จัดซื้อ/ซื้อของใหม่/วิธีเฉพาะเจาะจง"},
                                       {"ran", "ร้านสมใจ"},
                                       {"day_rub", "1 กุมภาพันธ์ 2567"}};
    // The temporary from toLatin1() lives until the end of the full expression, so the pointer
    // stays valid for the whole call of text().
    for (const auto& [f, v] : caseTexts)
        EXPECT_EQ(text(2, f.toLatin1().constData()), v.toText()) << f.toStdString();
    // Compared untrimmed, because the rate is right-aligned in five characters.
    EXPECT_EQ(stored(data::excel_2(), 1, "pasee").toText(), QStringLiteral(" 7.00"));
    // The donation: prices without VAT, no character or method between the slashes.
    EXPECT_EQ(text(4, "kidpasee"), QStringLiteral("ภาษีไม่รวมในราคาสินค้า"));
    EXPECT_EQ(text(4, "trantabian"), QStringLiteral("ยังไม่ได้โอนลงทะเบียน"));
    EXPECT_EQ(text(4, "ngob"), QStringLiteral("เงินบริจาค/ช่วยเหลือ"));
    EXPECT_EQ(text(4, "dyma"), QStringLiteral("บริจาค//"));
    // A date that was never entered becomes an empty text.
    EXPECT_EQ(text(4, "day_berg"), QString());
}

// Follows the marks from group to group, then the numbering, then both files. Marks add up from
// one call to the next, and each count returned is of the rows that match the group, whether or
// not they were marked before.
TEST_F(LineExportTest, GroupsMarkTheTextsAsTheyStandAndTheFilesTakeThemAsNumbersAndTexts) {
    open();
    const qint64 a = addCase(Kind::Purchase, {{"order", 3}, {"trantabian", true}});
    const qint64 b = addCase(Kind::Hire, {{"order", 1}});
    addCaseLine(a, 1, kPaper, QStringLiteral("กระดาษ"), "3", "100.00", "107.00");
    addCaseLine(a, 2, kChair, QStringLiteral("+เก้าอี้"), "1", "1500.00", "1605.00");
    addCaseLine(a, 3, QString(), QStringLiteral("ค่าแรง"), "1", "200.00", "214.00");
    addCaseLine(b, 1, QString(), QStringLiteral("ซ่อมเครื่องปรับอากาศ"), "1", "1250.50", "1338.04");
    copy();
    db::Cursor& c = excel2();
    // Rows 3 and 4 have no code and so an empty register text. The durable of the next call is row
    // 2, which leaves row 1 as the one row still unmarked.
    EXPECT_EQ(markWhere(c, lineGroupFilter(LineGroup::Uncoded)), 2);
    EXPECT_EQ(markWhere(c, lineGroupFilter(LineGroup::Durables)), 1);
    c.go(1); // a register text corrected to blank on page 3 is uncoded for the next marking
    c.replace(QStringLiteral("tabian"), QString());
    // Rows 1, 3 and 4 now match. The filter reads the text in excel_2 and not the code in master2,
    // so the blanked row counts although its code is still there.
    EXPECT_EQ(markWhere(c, lineGroupFilter(LineGroup::Uncoded)), 3);
    // Case b was not posted and has one line, row 4. Rows 1 to 3 keep the marks they already had.
    EXPECT_EQ(markWhere(c, lineGroupFilter(LineGroup::NotPosted)), 1);
    // Takes row 4 out again, so that three of the four rows are numbered and exported.
    c.go(4);
    setMark(c, false);
    EXPECT_EQ(numberMarked(c, lineOrderTag(LineOrder::Item)), 3);
    // By item text: "+เก้าอี้", "กระดาษ", "ค่าแรง".
    EXPECT_EQ(stored(data::excel_2(), 2, "no"), db::Value(1));
    EXPECT_EQ(stored(data::excel_2(), 1, "no"), db::Value(2));
    EXPECT_EQ(stored(data::excel_2(), 3, "no"), db::Value(3));

    // The rows go out in the order of the numbers just given, not by record: the first data row of
    // the sheet is record 2, which has "no" 1.
    ASSERT_EQ(exportLines(c, LineFile::Page), ExportOutcome::Written);
    ASSERT_EQ(exportLines(c, LineFile::Customer), ExportOutcome::Written);
    const Sheet page = readSheet(exported(QStringLiteral("excel11")));
    const Sheet customer = readSheet(exported(QStringLiteral("excel12")));
    // Both files have 23 columns but arrange them differently, so a column index used on one sheet
    // must not be reused on the other. The item text is column 2 in one and column 5 in the other.
    EXPECT_EQ(page.row(0).size(), 23);
    EXPECT_EQ(customer.row(0).size(), 23);
    EXPECT_EQ(page.row(0).mid(0, 4), (QStringList{"IDNO", "ORDER", "RAYKAN", "UNIT"}));
    EXPECT_EQ(customer.row(0).mid(0, 5), (QStringList{"IDNO", "BOOKNO", "LAGTI", "NO_JAY", "ORDER"}));
    // The heading and the three marked rows; row 4 lost its mark and is left out.
    ASSERT_EQ(page.rows.size(), 4u);
    // An item text that begins with "+" has to arrive as a text cell, or a spreadsheet could take
    // it for a formula.
    EXPECT_EQ(page.at(1, 2), (SheetCell{SheetCell::Kind::Text, "+เก้าอี้", ""}));
    // Line numbers carry the plain format "0", while quantities and amounts carry two decimals and
    // a thousands separator. All of them are numeric cells, although excel_2 holds the figures as
    // padded text.
    EXPECT_EQ(page.at(1, 1), (SheetCell{SheetCell::Kind::Number, "2", "0"}));
    EXPECT_EQ(page.at(1, 6), (SheetCell{SheetCell::Kind::Number, "1500", "#,##0.00"}));
    EXPECT_EQ(page.at(2, 3), (SheetCell{SheetCell::Kind::Number, "3", "#,##0.00"}));
    // A text that is empty in excel_2 gives a blank cell, not a text cell with nothing in it.
    EXPECT_EQ(page.at(3, 8).kind, SheetCell::Kind::Blank);
    EXPECT_EQ(customer.at(3, 5), (SheetCell{SheetCell::Kind::Text, "ค่าแรง", ""}));
}

TEST(LineExportTexts, AFigureTooWideForItsTwelveCharactersIsWrittenWholeNotStarred) {
    // Two decimals are always written: "1234.50" is 7 characters, so 5 blanks go before it to make
    // 12.
    EXPECT_EQ(figureText(Decimal("1234.5"), 12), QStringLiteral("     1234.50"));
    // This figure needs 14 characters, two more than the width. It comes back whole, and the next
    // check reads it back to the same amount.
    EXPECT_EQ(figureText(Decimal("99999999999.99"), 12), QStringLiteral("99999999999.99"));
    EXPECT_EQ(amountOfText(figureText(Decimal("99999999999.99"), 12)), Decimal("99999999999.99"));
}

TEST_F(LineExportTest, AYearWithoutNumberedLinesCopiesNothing) {
    open();
    addCase(Kind::Requisition);
    // Two ways of having nothing to copy: the requisition has no lines at all, and this case has
    // one line, a remark numbered 0.
    const qint64 a = addCase(Kind::Purchase, {{"order", 0}});
    addCaseLine(a, 0, QString(), QStringLiteral("หมายเหตุ"), "0", "0", "0");
    // Starts at -1 so that the 0 below can only have come from the copy, which must set the count
    // even when it finds nothing.
    qint64 copied = -1;
    copy(&copied);
    EXPECT_EQ(copied, 0);
    EXPECT_EQ(excel2().count(), 0);
}

// Another machine on year 67: its transaction, run when told, answers "done" or, where it would have to
// wait for a file, "busy" (its file waits cut to nothing).
int otherMachine(const Installation& in, Peer::Channel& ch, const std::function<void(db::Database&)>& write) {
    // A local folder of its own with the shared data and year folders attached, so it meets the
    // test's session in the same files.
    db::Database d(in.machine(2));
    d.attach(db::Folder::Data, in.data, db::Use::Shared);
    d.attach(db::Folder::Year, in.year(67), db::Use::Shared, 67);
    ch.send("ready");
    // Any order but "end" runs the write once and gets one answer, so the two sides must take
    // turns strictly. "wait" allows a long wait for a held file; any other word allows none.
    for (std::string order = ch.receive(); order != "end"; order = ch.receive()) {
        d.setFileLockWait(order == "wait" ? 20000 : 0, 0);
        try {
            // "done" is sent after the commit has returned, so the test may read the new values as
            // soon as it has the answer.
            auto tx = d.transaction();
            write(d);
            tx.commit();
            ch.send("done");
        } catch (const db::DbError& e) {
            // An error other than a busy file ends the process with 1. The test sees that as a
            // failed receive() or as a result of wait() that is not 0.
            if (e.condition() != db::condition::kFileBusy) return 1;
            ch.send("busy");
        }
    }
    return 0;
}

// Adds what is needed to compare the copy with the year itself: both are read into the same kind
// of list, so one comparison covers the case, the line number and the text of every row.
class LineExportBesideOthers : public LineExportTest {
protected:
    using Row = std::tuple<qint64, int, QString>; // case, line number, item
    // The rows the copy holds, in their order.
    std::vector<Row> copiedRows(qint64 copied) {
        std::vector<Row> out;
        for (qint64 r = 1; r <= copied; ++r)
            out.emplace_back(stored(data::excel_2(), r, "idno").toNumber().toInt64(),
                             int(stored(data::excel_2(), r, "order").toNumber().toInt64()),
                             text(r, "raykan"));
        return out;
    }
    // The numbered lines as the year holds them now, in the copy's order: by case, then by record.
    std::vector<Row> yearLines() {
        std::vector<Row> out;
        auto m1 = table(data::master1());
        auto m2 = table(data::master2());
        for (qint64 c = 1; c <= m1->reccount(); ++c) {
            const qint64 id = field(*m1, c, QStringLiteral("idno")).toNumber().toInt64();
            for (qint64 r = 1; r <= m2->reccount(); ++r) {
                const int order = int(field(*m2, r, QStringLiteral("order")).toNumber().toInt64());
                if (field(*m2, r, QStringLiteral("idno")).toNumber().toInt64() == id && order > 0)
                    out.emplace_back(id, order, field(*m2, r, QStringLiteral("raykan")).toText().trimmed());
            }
        }
        return out;
    }
};

// Another machine moves a line of case A to case B while the export runs (as its wait window opens):
// every copied line is listed under the case that holds it, in the state before the move or after it,
// never a mix of the two.
TEST_F(LineExportBesideOthers, ALineMovedByAnotherMachineIsNeverListedUnderTheWrongCase) {
    open();
    const qint64 a = addCase(Kind::Purchase, {{"order", 2}});
    const qint64 b = addCase(Kind::Purchase, {{"order", 1}});
    addCaseLine(a, 1, kPaper, QStringLiteral("กระดาษ"), "1", "10.00", "10.70");
    addCaseLine(a, 2, kPaper, QStringLiteral("ปากกา"), "1", "10.00", "10.70");
    addCaseLine(b, 1, kChair, QStringLiteral("เก้าอี้"), "1", "10.00", "10.70");
    Peer other([&](Peer::Channel& ch) {
        return otherMachine(in, ch, [b](db::Database& d) {
            // Record 2 of master2 is the second line of case a. Its order field is not written, so
            // the line keeps number 2 under case b and stays ahead of b's own line, which is
            // record 3.
            d.table(data::master2(), 67)
                ->write(2, {{QStringLiteral("idno"), b},
                            {QStringLiteral("raykan"), QStringLiteral("ปากกาของ ข")}});
        });
    });
    // The other machine must have its tables attached before the copy starts; otherwise its start
    // would fall somewhere inside the copy.
    ASSERT_EQ(other.receive(), "ready");
    std::string answer;
    // The copy calls this function in its own course, and the function does not return before the
    // other machine has answered. That places the attempted move inside the export on every run,
    // with no dependence on timing.
    setProgressDisplay([&](const QString&) {
        other.send("now");
        answer = other.receive();
        return std::make_unique<StopAt>(100);
    });
    qint64 copied = 0;
    copy(&copied);
    // Shows that the display was really called. Without it the comparison below would also hold
    // for an export nobody had interfered with.
    EXPECT_FALSE(answer.empty());
    // Both answers are accepted. The year is read after the copy, so it contains the move if the
    // answer was "done" and does not if it was "busy"; the copy has to agree with it either way.
    EXPECT_EQ(copiedRows(copied), yearLines());

    // Once the export is done the move goes through, and the next export lists it under B.
    setProgressDisplay({});
    other.send("wait");
    EXPECT_EQ(other.receive(), "done");
    copy(&copied);
    EXPECT_EQ(copiedRows(copied), (std::vector<Row>{{a, 1, QStringLiteral("กระดาษ")},
                                                    {b, 2, QStringLiteral("ปากกาของ ข")},
                                                    {b, 1, QStringLiteral("เก้าอี้")}}));
    // The other machine loops until it reads "end", so this has to come before wait().
    other.send("end");
    EXPECT_EQ(other.wait(), 0);
}

// A posting on another machine holds the catalogue (the data folder's file) for as long as it takes:
// the export neither waits for it nor fails busy, and names the codes as the catalogue stood.
TEST_F(LineExportBesideOthers, APostingThatHoldsTheCatalogueNeitherStopsNorDelaysIt) {
    open();
    const qint64 a = addCase(Kind::Purchase, {{"order", 2}});
    addCaseLine(a, 1, kPaper, QStringLiteral("กระดาษ"), "1", "10.00", "10.70");
    addCaseLine(a, 2, kChair, QStringLiteral("เก้าอี้"), "1", "10.00", "10.70");
    // The write stays uncommitted between "holding" and "release", and the whole export runs in
    // that gap. The limit on receive() lets the process end with 1 if the release never comes.
    Peer posting([&](Peer::Channel& ch) {
        db::Database d(in.machine(2));
        d.attach(db::Folder::Data, in.data, db::Use::Shared);
        auto tx = d.transaction();
        // Record 1 of typd11 is the kind behind kPaper, so the held row is one that the export has
        // to name.
        d.table(data::typd11())->write(1, {{QStringLiteral("n_chanit"), QStringLiteral("กระดาษ A4 ใหม่")}});
        ch.send("holding");
        if (ch.receive(60000) != "release") return 1;
        tx.commit();
        return 0;
    });
    ASSERT_EQ(posting.receive(), "holding");
    // A wait for the catalogue's file, in order or not, would fail at once here.
    s->database()->setFileLockWait(0, 0);
    qint64 copied = 0;
    copy(&copied);
    EXPECT_EQ(copied, 2);
    // The old name: the other machine's change is not committed yet and must not show.
    EXPECT_EQ(text(1, "chanit"), QStringLiteral("กระดาษ A4"));
    EXPECT_EQ(text(2, "chanit"), QStringLiteral("เก้าอี้"));
    EXPECT_EQ(text(2, "type"), QStringLiteral("ครุภัณฑ์สำนักงาน"));
    // Comes after all the checks, since the catalogue has to be held while they are made.
    posting.send("release");
    EXPECT_EQ(posting.wait(), 0);
}

} // namespace
} // namespace mrv::test
