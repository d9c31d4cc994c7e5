// The monthly summary without its window: the numbering of each month, the contract date and its
// refusals, the boxes and their links, page 2's months, slots and layouts, and the spreadsheet.
#include "registers/summary.h"

#include "cases/slices.h"
#include "core/sharedrows.h"
#include "data/excel_skr1.h"
#include "data/mysystem.h"
#include "registers/worktable.h"

#include "registers/registers_fixture.h"

namespace mrv::test {
namespace {

using namespace registers;
using cases::Kind;

class SummaryTest : public RegistersTest {
protected:
    void SetUp() override {
        RegistersTest::SetUp();
        open();
    }
    qint64 dated(const QDate& d, Kind k = Kind::Purchase) { return addCase(k, {{"d_skr", d}}); }
    // The sequence number is the first five characters of skr1; the rest of that field holds other
    // boxes.
    QString seq(qint64 id) { return stored(data::master1(), id, "skr1").toText().left(5); }
    void renumberAll() { ASSERT_TRUE(renumber(master1().table())); }
    // The id is used as the record number, here and in stored(). That holds because the cases of a
    // test are appended to an empty year.
    void on(qint64 id) {
        master1().setFilter(summaryCases());
        master1().go(id);
    }
};

TEST_F(SummaryTest, EachMonthNumberedByItsContractDates) {
    // Added out of date order on purpose. In October the 3rd gets 1, the donation of the 5th gets
    // 2, the later purchase of the 5th gets 3 and the 12th gets 4; November starts again at 1.
    const qint64 oct12 = dated(QDate(2023, 10, 12));
    const qint64 oct3 = dated(QDate(2023, 10, 3));
    const qint64 nov20 = dated(QDate(2023, 11, 20), Kind::Hire);
    const qint64 oct5 = dated(QDate(2023, 10, 5), Kind::Donation);
    const qint64 req = dated(QDate(2023, 10, 4), Kind::Requisition);
    const qint64 same = dated(QDate(2023, 10, 5)); // shares a date: after the earlier case
    renumberAll();
    EXPECT_EQ(seq(oct3), sequenceText(1));
    EXPECT_EQ(seq(oct5), sequenceText(2));
    EXPECT_EQ(seq(same), sequenceText(3));
    EXPECT_EQ(seq(oct12), sequenceText(4));
    EXPECT_EQ(seq(nov20), sequenceText(1));
    // A requisition has a contract date here and still gets no number: five blanks, not a zero.
    EXPECT_EQ(seq(req), QString(5, u' '));
    EXPECT_EQ(sequenceText(3), QStringLiteral("    3"));

    // The 3 October case moved to 1 November: stored at once, both months numbered again.
    on(oct3);
    // An empty result means the date was accepted and stored; a refusal comes back as the message
    // to show.
    EXPECT_EQ(storeDate(master1(), DateSource::Typed, QDate(2023, 11, 1)), std::nullopt);
    EXPECT_EQ(stored(data::master1(), oct3, "d_skr"), db::Value(QDate(2023, 11, 1)));
    // October closes the gap, so the 5th, the other 5th and the 12th are now 1, 2 and 3. In
    // November the moved case comes before the 20th and takes number 1 from it.
    EXPECT_EQ(seq(oct5), sequenceText(1));
    EXPECT_EQ(seq(oct12), sequenceText(3));
    EXPECT_EQ(seq(oct3), sequenceText(1));
    EXPECT_EQ(seq(nov20), sequenceText(2));
    // The rest of skr1 is left as it was.
    EXPECT_EQ(stored(data::master1(), oct3, "skr1").toText().size(), 245);
}

TEST_F(SummaryTest, ADateOutsideTheYearIsRefusedAndNothingChanges) {
    const qint64 id = dated(QDate(2023, 10, 12), Kind::Purchase);
    // Two days into the next budget year, which starts on 1 October 2024, so the posting date is
    // refused. The write comes before on(), so that the cursor reads the row with this date in it.
    table(data::master1())->write(id, {{"dayown", QDate(2024, 10, 2)}});
    on(id);
    // The array declared here has the same name as the namespace cases. That works because a name
    // before "::" is looked up among namespaces, types and templates, so cases::CaseRow still
    // finds the namespace.
    const struct {
        DateSource source;
        QDate date;
        std::optional<QString> refusal, title;
    } cases[] = {
        {DateSource::Typed, QDate(2024, 10, 15), "วันที่ที่กำหนด ไม่อยู่ในปีงบประมาณ", "วัน/เดือน/ปี ไม่ถูกต้อง"},
        {DateSource::PostingDate, dateOf(DateSource::PostingDate, cases::CaseRow::of(master1())),
         "วันที่โอนลงทะเบียนไม่อยู่ในปีงบประมาณ", "วันที่โอนลงทะเบียนไม่ถูกต้อง"},
        {DateSource::Typed, QDate(2023, 10, 15), std::nullopt, std::nullopt},
        {DateSource::ServerDate, dateOf(DateSource::ServerDate, cases::CaseRow::of(master1())), std::nullopt,
         std::nullopt},
        {DateSource::YearEnd, QDate(2024, 9, 30), std::nullopt, std::nullopt},
    };
    // Follows what the row should hold: it stays at 12 October through both refusals and moves
    // with each accepted date after them. The last accepted one, 30 September 2024, is the final
    // day of the year and belongs to it.
    QDate expect = QDate(2023, 10, 12);
    for (const auto& c : cases) {
        const std::optional<Message> m = storeDate(master1(), c.source, c.date);
        EXPECT_EQ(m.has_value(), c.refusal.has_value()) << c.date.toString().toStdString();
        if (m) {
            EXPECT_TRUE(isMessage(*m, {.text = c.refusal, .title = c.title, .icon = Icon::Stop}));
        }
        if (!m) expect = c.date;
        EXPECT_EQ(stored(data::master1(), id, "d_skr"), db::Value(expect));
    }
    EXPECT_EQ(dateOf(DateSource::YearStart, cases::CaseRow::of(master1())), QDate(2023, 10, 1));
    EXPECT_EQ(dateOf(DateSource::ServerDate, cases::CaseRow::of(master1())), QDate(2024, 1, 15));
    // The server's date outside the year.
    EXPECT_TRUE(isMessage(*storeDate(master1(), DateSource::ServerDate, QDate(2024, 10, 1)),
                          {.text = QStringLiteral("วันที่ปัจจุบัน ไม่อยู่ในปีงบประมาณ")}));
}

TEST_F(SummaryTest, TheLinksFillTheBoxesAndSaveWritesTheSlices) {
    const qint64 id = addCase(
        Kind::Purchase,
        {{"kidpasee", 1},
         {"total7sum", Decimal("12345.60")},
         {"ktotal7sum", Decimal("13000.00")},
         {"story", QStringLiteral("ขอซื้อวัสดุคอมพิวเตอร์ สำหรับห้องปฏิบัติการคอมพิวเตอร์ 2 ภาคเรียนที่ 2 ปีการศึกษา 2566")},
         {"bab", cases::kMethodGeneral},
         {"ran", QStringLiteral("  ห้างหุ้นส่วนจำกัด คอมพ์ดี  ")},
         {"namepart", QStringLiteral("กลุ่มสาระการเรียนรู้วิทยาศาสตร์และเทคโนโลยี")},
         {"d_skr", QDate(2024, 1, 10)}});
    on(id);
    // The boxes are a plain copy of the row. link() changes them in memory, and nothing reaches
    // the table until saveBoxes().
    SummaryBoxes b = loadBoxes(cases::CaseRow::of(master1()));
    EXPECT_EQ(b.budget, Decimal(0)); // blank slices
    link(b, Link::All, cases::CaseRow::of(master1()));
    const QString story = master1().text(QStringLiteral("story"));
    // The story is cut every 50 characters, regardless of words, so the two boxes together give
    // back its first 100 characters exactly.
    EXPECT_EQ(b.work[0], story.left(50));
    EXPECT_EQ(b.work[1], story.mid(50, 50));
    EXPECT_EQ(b.budget, Decimal("12345.60"));
    EXPECT_EQ(b.reference, Decimal("13000.00"));
    EXPECT_EQ(b.method, QStringLiteral("ประกาศเชิญชวน"));
    // The shop's name loses its outer blanks, and the price line is made from the same 12345.60 as
    // the budget, now with a separator. The third box stays empty.
    EXPECT_EQ(b.bidders, (std::array<QString, 3>{"ห้างหุ้นส่วนจำกัด คอมพ์ดี", "เสนอราคา 12,345.60 บาท", ""}));
    EXPECT_EQ(b.chosen, b.bidders);
    EXPECT_EQ(b.reasons, (std::array<QString, 3>{"วงเงินงบประมาณ", "สอดคล้อง", "กับระเบียบ"}));
    EXPECT_EQ(b.contractLine, QStringLiteral("สัญญาเลขที่"));
    EXPECT_EQ(b.contractDate, QStringLiteral("ลงวันที่"));
    const QString dept = master1().text(QStringLiteral("namepart"));
    EXPECT_EQ(b.agency, (std::array<QString, 2>{dept.left(25).trimmed(), dept.mid(25, 25).trimmed()}));
    // Makes sure the department's name is longer than 25 characters; with a shorter one the check
    // above would not test the second half.
    EXPECT_FALSE(b.agency[1].isEmpty());
    // Each single link changes its own boxes and leaves the others alone, which is why the budget
    // read back below is still the one from Link::All.
    link(b, Link::ReasonPrice, cases::CaseRow::of(master1()));
    link(b, Link::Agreement, cases::CaseRow::of(master1()));
    b.seq = sequenceText(4);
    saveBoxes(master1(), b);
    const SummaryBoxes back = loadBoxes(cases::CaseRow::of(master1()));
    EXPECT_EQ(back.reasons, (std::array<QString, 3>{"อยู่ในวงเงิน", "งบประมาณและ", "เสนอราคาต่ำสุด"}));
    EXPECT_EQ(back.budget, Decimal("12345.60"));
    EXPECT_EQ(back.seq, sequenceText(4));
    EXPECT_EQ(back.contractLine.trimmed(), QStringLiteral("ข้อตกลงเลขที่"));
    // The budget occupies 14 characters of skr2 from position 120, right-aligned. A different
    // width would shift every value stored behind it.
    EXPECT_EQ(stored(data::master1(), id, "skr2").toText().mid(120, 14), QStringLiteral("      12345.60"));
    EXPECT_EQ(stored(data::master1(), id, "d_skr"), db::Value(QDate(2024, 1, 10))); // save leaves the date

    // A method the link does not know leaves the box as it was.
    b.method = QStringLiteral("เดิม");
    table(data::master1())->write(id, {{"bab", QString()}});
    // The blank method was written through the table, so the cursor has to read the row again
    // before link() looks at it.
    master1().refresh();
    link(b, Link::Method, cases::CaseRow::of(master1()));
    EXPECT_EQ(b.method, QStringLiteral("เดิม"));
}

TEST_F(SummaryTest, MonthsPagesSlotsAndLayouts) {
    // The list starts with October, which belongs to the calendar year before the budget year:
    // indexes 0 to 2 are in 2559 and January at index 3 is the first of 2560.
    const std::vector<SummaryMonth> sixty = summaryMonths(60);
    EXPECT_EQ(sixty[0].caption, QStringLiteral("ต.ค. 59"));
    EXPECT_EQ(sixty[0].heading, QStringLiteral("ตุลาคม 2559"));
    EXPECT_EQ(sixty[3].caption, QStringLiteral("ม.ค. 60"));
    EXPECT_EQ(sixty[3].heading, QStringLiteral("มกราคม 2560"));
    EXPECT_EQ(sixty[6].caption, QStringLiteral("เม.ย 60"));
    EXPECT_EQ(sixty[11].month, 9);

    for (int d = 1; d <= 8; ++d)
        dated(QDate(2024, 1, 9 - d)); // 8 January first in the table, 1 January last
    // This case and the requisition after it must not be counted in January: one has another
    // month, the other is of a kind the summary leaves out.
    dated(QDate(2023, 10, 1));
    dated(QDate(2024, 1, 3), Kind::Requisition);
    renumberAll();
    EXPECT_EQ(selectMonth(master1(), 1), 8);
    // The cursor stops on the first case by sequence number, which is the last of the eight
    // records.
    EXPECT_EQ(master1().recno(), 8); // 1 January
    // A page takes seven cases, so the eighth opens a second page, and a month with no cases has
    // no page at all.
    EXPECT_EQ(summaryPages(8), 2);
    EXPECT_EQ(summaryPages(7), 1);
    EXPECT_EQ(summaryPages(0), 0);
    EXPECT_EQ(selectMonth(master1(), 2), 0);

    // With signatures on the last page the layout depends on whether page equals pages: 2 of 3
    // gives re2skr2, 3 of 3 gives re2skr1. With EveryPage it is re2skr1 even on page 1 of 3.
    const struct {
        Signatures s;
        int page, pages;
        const char* layout;
    } layouts[] = {{Signatures::None, 1, 1, "re2skr2"},
                   {Signatures::EveryPage, 1, 3, "re2skr1"},
                   {Signatures::LastPage, 2, 3, "re2skr2"},
                   {Signatures::LastPage, 3, 3, "re2skr1"},
                   {Signatures::LastPage, 1, 1, "re2skr1"}};
    for (const auto& l : layouts)
        EXPECT_EQ(summaryLayout(l.s, l.page, l.pages), QString::fromLatin1(l.layout))
            << l.page << "/" << l.pages;
    // 15 is not accepted as a size and falls back to 12, while 13 is kept.
    EXPECT_EQ(fontSizeOf(15), 12);
    EXPECT_EQ(fontSizeOf(13), 13);
    // Page 4 of 3 does not exist and leads back to page 1, not to the last page.
    EXPECT_EQ(pageOf(4, 3), 1);

    db::Cursor& address = addressRow();
    // padmin1 decides which fields name the executive's position: 2 takes the two lines admin2_1
    // and admin2_2, 1 takes the single line admin2.
    address.table().write(address.recno(), {{"sadmin1", "ว่าที่ร้อยตรี"},
                                            {"admin1", "สมชาย รักเรียน"},
                                            {"admin2", "ผู้อำนวยการโรงเรียน"},
                                            {"admin2_1", "รองผู้อำนวยการ รักษาราชการแทน"},
                                            {"admin2_2", "ผู้อำนวยการโรงเรียน"},
                                            {"snhpasdo", "นาง"},
                                            {"padmin1", 2}});
    address.refresh();
    SummaryPrint p = summaryDefaults(address, s->work()[QStringLiteral("namepas")], QDate(2024, 1, 15));
    EXPECT_TRUE(p.executiveTwoLines);
    EXPECT_EQ(p.executive.position1, QStringLiteral("รองผู้อำนวยการ รักษาราชการแทน"));
    EXPECT_EQ(p.head.rank, QStringLiteral("นาง"));
    EXPECT_EQ(p.head.name, kHeadOfficer);
    // The outer blanks must go, since the heading is joined directly to the words before it in
    // slot 8.
    p.heading = QStringLiteral("  มกราคม 2567 ");
    p.page = 2;
    p.pages = 2;
    p.fontSize = 14;
    p.printPageNumber = false;
    fillSummarySlots(p);
    // A reference to the session's own block, so the check at the end of the test sees the second
    // filling without fetching it again.
    const ParameterBlock& dta = s->dta;
    EXPECT_EQ(dta(8), db::Value(QStringLiteral("สรุปผลการดำเนินการจัดซื้อจัดจ้างในรอบเดือนมกราคม 2567")));
    EXPECT_EQ(dta(9), db::Value(QStringLiteral("วันที่  15  เดือนมกราคม  พ.ศ. 2567")));
    EXPECT_EQ(dta(11), db::Value(QStringLiteral("15 มกราคม 2567")));
    EXPECT_EQ(dta(14), db::Value(QStringLiteral("สมชาย รักเรียน")));
    EXPECT_EQ(dta(16), db::Value(QStringLiteral("ผู้อำนวยการโรงเรียน")));
    EXPECT_EQ(dta(18), db::Value(1));
    EXPECT_EQ(dta(19), db::Value(0));
    EXPECT_EQ(dta(20), db::Value(14));
    // The page text is filled although printPageNumber is false.
    EXPECT_EQ(dta(21), db::Value(QStringLiteral("หน้า 2/2")));
    EXPECT_EQ(dta(24), db::Value(QStringLiteral("ว่าที่ร้อยตรี")));

    // A one-line executive: the second line is empty and not handed on.
    address.table().write(address.recno(), {{"padmin1", 1}});
    address.refresh();
    p = summaryDefaults(address, s->work()[QStringLiteral("namepas")], QDate(2024, 1, 15));
    EXPECT_FALSE(p.executiveTwoLines);
    EXPECT_EQ(p.executive.position1, QStringLiteral("ผู้อำนวยการโรงเรียน"));
    // The earlier filling left a position in slot 16. It has to be overwritten with an empty text,
    // whatever the hidden box contains, or the old second line would be printed.
    p.executive.position2 = QStringLiteral("typed in the hidden box");
    fillSummarySlots(p);
    EXPECT_EQ(dta(16), db::Value(QString()));
}

TEST_F(SummaryTest, TheSpreadsheetOfAMonth) {
    // Makes a case and fills its boxes the way the window would: position, load, change, save. A
    // null budget leaves the box as it was loaded from the blank slices.
    auto withSlices = [this](const QDate& d, const QString& work1, const QString& work2, const char* budget) {
        const qint64 id = dated(d);
        on(id);
        SummaryBoxes b = loadBoxes(cases::CaseRow::of(master1()));
        b.work = {work1, work2, QString()};
        if (budget) b.budget = Decimal(budget);
        b.bidders = {QStringLiteral("ร้านสมใจ"), QStringLiteral("เสนอราคา 1,000.00 บาท"), QString()};
        b.contractLine = QStringLiteral("=ข้อตกลงเลขที่ 5/2567");
        b.contractDate = QStringLiteral("ลงวันที่ 3 พ.ย. 66");
        saveBoxes(master1(), b);
        return id;
    };
    for (int i = 0; i < 5; ++i)
        withSlices(QDate(2023, 10, 1 + i), QStringLiteral("ตุลาคม %1").arg(i), QString(), "1000.00");
    // Entered as 20, 2 and 9 November. The sheet has to list them by sequence number, so this
    // first one ends up in its third data row.
    withSlices(QDate(2023, 11, 20), QStringLiteral("วัสดุ"), QStringLiteral("สำนักงาน"), nullptr);
    withSlices(QDate(2023, 11, 2), QStringLiteral("จ้างซ่อม"), QString(), "2500.50");
    withSlices(QDate(2023, 11, 9), QStringLiteral("ค่าเช่า"), QString(), "300.00");
    renumberAll();
    db::Table& work = local(data::excel_skr1());
    selectMonth(master1(), 10);
    ASSERT_EQ(exportSummary(master1(), work), ExportOutcome::Written);
    selectMonth(master1(), 11);
    s.desktop.messages.answers = {Answer::Yes}; // replace the October file
    ASSERT_EQ(exportSummary(master1(), work), ExportOutcome::Written);
    EXPECT_TRUE(isMessage(s.desktop.messages.last(), {.title = QStringLiteral("เขียนทับแฟ้ม Excel")}));
    EXPECT_EQ(work.reccount(), 5); // the rows of October, three of them in use again
    // The cursor counts three rows where reccount() gives five: the two records left over from
    // October remain in the table but are not in use, and the sheet does not show them either.
    db::Cursor inUse(s->database()->table(data::excel_skr1()));
    EXPECT_EQ(inUse.count(), 3);

    const Sheet sheet = readSheet(exported(QStringLiteral("skr1")));
    EXPECT_EQ(sheet.row(0), (QStringList{"NO", "RAYKAN", "BAHT", "KLANG_BAHT", "BAB", "SHOW_PRICE",
                                         "LEAG_PRICE", "DESC", "SANYA", "PART"}));
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.text(1, 1), QStringLiteral("จ้างซ่อม"));
    // The sequence is stored as text padded with blanks and arrives in the sheet as a number.
    EXPECT_EQ(sheet.at(1, 0), (SheetCell{SheetCell::Kind::Number, "1", "0"}));
    EXPECT_EQ(sheet.at(1, 2), (SheetCell{SheetCell::Kind::Number, "2500.5", "#,##0.00"}));
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("วัสดุสำนักงาน")); // two lines joined without a blank
    EXPECT_EQ(sheet.at(3, 2), (SheetCell{SheetCell::Kind::Number, "0", "#,##0.00"})); // a blank slice is 0.00
    EXPECT_EQ(sheet.at(3, 3), (SheetCell{SheetCell::Kind::Number, "0", "#,##0.00"}));
    EXPECT_EQ(sheet.text(2, 5), QStringLiteral("ร้านสมใจเสนอราคา 1,000.00 บาท"));
    // A contract line that begins with "=" must stay a text cell and not become a formula.
    EXPECT_EQ(sheet.at(2, 8), (SheetCell{SheetCell::Kind::Text, "=ข้อตกลงเลขที่ 5/2567ลงวันที่ 3 พ.ย. 66", ""}));
}

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

TEST(SummaryWorkTable, AnInstallationMadeBeforeItGetsTheTableAtItsFirstExport) {
    QTemporaryDir dir;
    // The local folder is created with the mysystem table alone, which stands for an installation
    // that has no excel_skr1.
    db::Database::createFolder(dir.path(), db::Folder::Local, {&data::mysystem()});
    db::Database d(dir.path());
    // Asking the database itself does not create the table and throws; creating it when it is
    // absent is what workTable() adds.
    EXPECT_THROW(d.table(data::excel_skr1()), db::DbError);
    db::Table& t = registers::workTable(d, data::excel_skr1());
    EXPECT_EQ(t.reccount(), 0);
    auto tx = d.transaction();
    registers::RowReuse rows(t, {});
    // The table has no rows to use again, so take() has to append one, and the count goes from 0
    // to 1.
    rows.take({{QStringLiteral("no"), QStringLiteral("    1")}});
    tx.commit();
    EXPECT_EQ(t.reccount(), 1);
    // Compares addresses: the second call returns the very same table object and does not make
    // another.
    EXPECT_EQ(&registers::workTable(d, data::excel_skr1()), &t); // found the next time
}

} // namespace
} // namespace mrv::test
