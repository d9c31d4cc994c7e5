// The other request memos and the item-list attachments through their models: what each shows on a
// blank case and keeps once stored, what each writes and never writes, and their own print slots.
#include "docfixture.h"

#include "core/thaitext.h"
#include "documents/caselines.h"

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// Adds nothing to DocumentTest and only gives the tests their suite name. The second unnamed
// namespace block further down is the same namespace in this translation unit, so its tests use
// this class too.
class FormsTest : public DocumentTest {};

// Opens each form twice. The first opening must fill the signer boxes from the school's settings
// and save them; the settings then name other people, and the second opening must still show the
// first names. Without that change a default read afresh could not be told from a stored name.
TEST_F(FormsTest, EveryFormShowsTheSchoolsSignersOnABlankCaseAndKeepsThemOnceStored) {
    start();
    struct Form {
        const DocumentDef* def;
        Kind kind;
        std::vector<std::pair<const char*, QString>> signers; // box, default on a blank case
    };
    // Two boxes a form are checked. Between them the rows cover the four sources: admin1 for the
    // director, nhpasdo for the head officer, admin3 for work1 and the first namepas record for
    // the officer.
    const Form forms[] = {
        {&requests::f2nob1(), Kind::Purchase, {{"head_name", kHeadOfficer}, {"director_name", kDirector}}},
        {&requests::f2noj1(), Kind::Hire, {{"officer_name", kOfficer}, {"work1", kAdmin3}}},
        {&requests::f2nob2(), Kind::Purchase, {{"head_name", kHeadOfficer}, {"director_name", kDirector}}},
        {&requests::f2noj2(), Kind::Hire, {{"officer_name", kOfficer}, {"director_name", kDirector}}},
        {&requests::f2nob3(), Kind::Hire, {{"head_name", kHeadOfficer}, {"work1", kAdmin3}}},
        {&requests::f2bj1(), Kind::Purchase, {{"officer_name", kOfficer}, {"head_name", kHeadOfficer}}},
        {&requests::f2bj2(), Kind::Hire, {{"head_name", kHeadOfficer}, {"director_name", kDirector}}},
    };
    // The end of a round leaves the replacement names in the settings, so each round has to write
    // the original ones again before its new case is made.
    for (const Form& f : forms) {
        SCOPED_TRACE(f.def->name.toStdString());
        setAddress({{QStringLiteral("admin1"), kDirector},
                    {QStringLiteral("nhpasdo"), kHeadOfficer},
                    {QStringLiteral("admin3"), kAdmin3}});
        table(data::namepas())->write(1, {{QStringLiteral("name"), kOfficer}});
        newCaseWithLines(f.kind, 2);
        DocumentModel& m = open(*f.def);
        // The comparison trims because a box's text can carry the blanks of its fixed-width slice.
        for (const auto& [box, shown] : f.signers)
            EXPECT_EQ(m.textOf(QString::fromLatin1(box)).trimmed(), shown) << box;
        ASSERT_EQ(saveAll(), Outcome::Done);

        // All four sources change, not just those the current form shows, so one block serves
        // every row of the table.
        setAddress({{QStringLiteral("admin1"), QStringLiteral("นายใหม่ มาแทน")},
                    {QStringLiteral("nhpasdo"), QStringLiteral("นางใหม่ หัวหน้า")},
                    {QStringLiteral("admin3"), QStringLiteral("นายรอง คนใหม่")}});
        table(data::namepas())->write(1, {{QStringLiteral("name"), QStringLiteral("นายเปลี่ยน คนใหม่")}});
        // The name was written through table(), not through the work area, so the area is
        // refreshed before the form opens again. A stale record there could let the second opening
        // pass without proving anything.
        s->work()[QStringLiteral("namepas")].refresh();
        DocumentModel& again = open(*f.def);
        for (const auto& [box, shown] : f.signers)
            EXPECT_EQ(again.textOf(QString::fromLatin1(box)).trimmed(), shown) << box;
    }
}

// Each memo is opened on a case whose fields already hold marker values, edited only where it has
// a box of its own, and saved. A marker that survives shows a part the memo left alone; a marker
// that is gone shows a part it wrote. The print slots and the kept settings are then checked on
// the same model.
TEST_F(FormsTest, TheHireAndCommitteeMemosWriteTheirOwnPartsOnly) {
    start();
    const QString sentinel(254, u'#');
    struct Form {
        const DocumentDef* def;
        Kind kind;
        // The value the save must put in typekamkan. With 2 the committee's third row is visible,
        // with 1 it is hidden.
        int arrangement;
        bool writesOrder1, writesHireWork, writesRank;
        QStringList layouts;
        // The number of flag digits. The model, print slot 6 and the kept settings must agree on
        // it: 32 for f2noj1 and 31 for the other three.
        int flags;
        std::vector<int> own; // slots besides 5, 6, 7, 10, 15 and 40
    };
    const Form forms[] = {
        {&requests::f2nob1(), Kind::Purchase, 1, true, false, true, {"re2nob1"}, 31, {11, 12}},
        {&requests::f2noj1(), Kind::Hire, 1, false, true, false, {"re2noj1"}, 32, {11}},
        {&requests::f2nob2(), Kind::Purchase, 2, true, false, false, {"re2nob2"}, 31, {12}},
        {&requests::f2noj2(), Kind::Hire, 2, false, true, false, {"re2noj2"}, 31, {28}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.def->name.toStdString());
        newCaseWithLines(f.kind, 2);
        // The markers must differ from anything the memo would write itself: order1 holds 9 while
        // the test types 5, and cr7 and nob3 are full of #. The 50000 in sum1 is there for f2noj2,
        // which prints it in words.
        writeCaseFields({{QStringLiteral("cr7"), sentinel},
                         {QStringLiteral("order1"), 9},
                         {QStringLiteral("idn_berg"), 0},
                         {QStringLiteral("sum1"), Decimal("50000")},
                         {QStringLiteral("nob3"), QString(140, u'#')}});
        DocumentModel& m = open(*f.def);
        EXPECT_EQ(m.flagDigits().size(), f.flags);
        EXPECT_EQ(m.visible(QStringLiteral("insp3_name")), f.arrangement == 2); // the committee's three rows
        if (f.writesOrder1) {
            ASSERT_TRUE(m.set(QStringLiteral("order1"), Decimal(5)));
        }
        // The text is typed once and the box is then left, as a user would do; the save is
        // expected to have it in both halves of nob3.
        if (f.writesHireWork) {
            ASSERT_TRUE(m.set(QStringLiteral("hire_work"), QStringLiteral("ซ่อมห้องน้ำนักเรียน")));
            m.leave(QStringLiteral("hire_work"));
        }
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(field("typekamkan"), db::Value(Decimal(f.arrangement)));
        EXPECT_EQ(field("order1"), db::Value(Decimal(f.writesOrder1 ? 5 : 9)));
        // cr7 is checked in three pieces: characters 0 to 119, the 30 from 120, and the 104 from
        // 150, together 254. Only the middle piece may change, and it must change for f2nob1 and
        // stay as it was for the others.
        const QString cr7 = storedText("cr7");
        EXPECT_EQ(cr7.left(120), sentinel.left(120));
        EXPECT_EQ(cr7.mid(150), sentinel.mid(150));
        EXPECT_EQ(cr7.mid(120, 30) == sentinel.mid(120, 30), !f.writesRank);
        // Both halves are 70 characters wide, so the padded text repeated twice fills the same 140
        // characters the marker did. A memo that does not write the hire work must leave all 140
        // marks.
        EXPECT_EQ(storedText("nob3"), f.writesHireWork
                                          ? padded(QStringLiteral("ซ่อมห้องน้ำนักเรียน"), 70).repeated(2)
                                          : QString(140, u'#'));

        // A flag switched off must still take its place in the text: slot 6 keeps its 31 or 32
        // characters.
        m.setFlag(26, false);
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, f.layouts.front());
        EXPECT_EQ(p.dta[6].toText().size(), f.flags);
        EXPECT_EQ(p.dta[40], db::Value(Decimal(1)));
        // A slot fails only when it holds an empty text. A number passes whatever its value, so
        // this proves that the slot was filled, not what it says.
        for (int slot : f.own)
            EXPECT_FALSE(p.dta[size_t(slot)].isText() && p.dta[size_t(slot)].toText().isEmpty()) << slot;
        if (f.def == &requests::f2noj2()) {
            EXPECT_EQ(p.dta[28], db::Value(tmon(Decimal("50000")).trimmed()));
        }
        // The keep button: the mode, the emblem and the flags, blanks after them.
        EXPECT_EQ(m.press(QStringLiteral("keep_settings")), Outcome::Done);
        // The settings field is named from the form's name without its first two characters, so
        // f2nob1 keeps its settings in p_nob1. The text there is 2 + 31 = 33 characters, or 34
        // with 32 flags, and blanks fill the field up to 40.
        const QString kept =
            s->work()[QStringLiteral("address")].curValue(QStringLiteral("p_") + f.def->name.mid(2)).toText();
        EXPECT_EQ(kept.trimmed().size(), 2 + f.flags);
        EXPECT_EQ(kept.size(), 40);
    }
}

// Walks the number of lines across the two limits of this form. Up to 13 lines are printed on the
// form itself; from 14 on it prints a pointer to the attachment, whose pages hold 20 lines each.
TEST_F(FormsTest, TheSmallRequestPrintsItsLinesOrAPointerToTheAttachment) {
    start();
    struct Case {
        int lines;
        bool third; // the attachment choice may be taken
        int pages;
    };
    // The pairs sit on the edges: 13 and 14 for the pointer, 20 and 21 for the second attachment
    // page. 41 lines need 3 pages, and a case without lines still counts as 1.
    const Case cases[] = {{0, false, 1}, {13, false, 1}, {14, true, 1},
                          {20, true, 1}, {21, true, 2},  {41, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const qint64 id = newCaseWithLines(Kind::Purchase, c.lines);
        // The cases of the earlier rounds stay in master2, so this case's lines are found from the
        // end: with 13 lines the first is at reccount - 12. Its order of 0 makes it an explanation
        // line.
        if (c.lines == 13) {
            // An explanation line, and quantities as they print.
            table(data::master2())
                ->write(master2().reccount() - 12,
                        {{QStringLiteral("order"), 0}, {QStringLiteral("unit"), 0}});
            const std::pair<int, const char*> units[] = {{2, "12"}, {3, "1000"}, {4, "0.5"}, {5, "2.75"}};
            for (const auto& [line, unit] : units)
                table(data::master2())
                    ->write(master2().reccount() - 13 + line, {{QStringLiteral("unit"), Decimal(unit)}});
        }
        DocumentModel& m = open(requests::f2nob3());
        // The choice of the attachment is not greyed but absent: 2 choices up to 13 lines, 3 from
        // 14, and the pages box appears along with the third.
        EXPECT_EQ(m.choices(QStringLiteral("print_choice")).size(), c.third ? 3u : 2u);
        EXPECT_EQ(m.visible(QStringLiteral("pages")), c.third);
        ASSERT_EQ(saveAll(), Outcome::Done);
        EXPECT_EQ(m.numberOf(QStringLiteral("pages")), Decimal(c.pages));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, QStringLiteral("re2nob31"));
        EXPECT_EQ(p.job.table, QStringLiteral("prtemp1"));
        // The case is read back by its id after the save, so the slots are compared with the total
        // as stored and not with the model's own figure.
        const cases::CaseRow row = *cases::CaseRow::stored(*table(data::master1()), id);
        EXPECT_EQ(p.dta[14], db::Value(row.number("totalsum")));
        EXPECT_EQ(p.dta[15], db::Value(u'(' + tmon(row.number("totalsum")).trimmed() + u')'));
        // The pointer takes the second row and leaves the first blank. A row is cut by position: 5
        // characters of number, 50 of text from 5, 20 of quantity from 55, 10 of unit from 75, and
        // the amount in 20 from 125. The quantity here is the count of lines and the amount is the
        // whole total.
        if (c.third) {
            EXPECT_EQ(p.buffer[0].trimmed(), QString());
            EXPECT_EQ(p.buffer[1].mid(5, 50).trimmed(), QStringLiteral("ตามรายการที่แนบ %1 หน้า").arg(c.pages));
            EXPECT_EQ(p.buffer[1].mid(55, 20), QString::number(c.lines).rightJustified(20));
            EXPECT_EQ(p.buffer[1].mid(75, 10), QStringLiteral("รายการ    "));
            EXPECT_EQ(p.buffer[1].mid(125, 20), formnum(row.number("totalsum")).rightJustified(20));
        } else {
            // The page has 13 rows in either case; those after the last line must be there but
            // blank, and with no lines that is all 13.
            for (int n = 0; n < 13; ++n)
                EXPECT_EQ(p.buffer[n].trimmed().isEmpty(), n >= c.lines) << n;
        }
        if (c.lines == 13) {
            EXPECT_EQ(p.buffer[0].left(5), QString(5, u' '));        // the explanation line has no number
            EXPECT_EQ(p.buffer[0].mid(55, 30).trimmed(), QString()); // nor quantity and unit
            EXPECT_EQ(p.buffer[1].mid(55, 20), QStringLiteral("12").rightJustified(20));
            EXPECT_EQ(p.buffer[2].mid(55, 20), QStringLiteral("1,000").rightJustified(20));
            EXPECT_EQ(p.buffer[3].mid(55, 20), QStringLiteral("0.50").rightJustified(20));
            EXPECT_EQ(p.buffer[4].mid(55, 20), QStringLiteral("2.75").rightJustified(20));
            EXPECT_EQ(p.buffer[4].left(5), QStringLiteral("    5"));
            EXPECT_EQ(p.buffer[4].mid(5, 50).trimmed(), QStringLiteral("รายการที่ 5"));
            EXPECT_EQ(p.buffer[4].mid(125, 20), formnum(Decimal("1000.00")).rightJustified(20));
        }
        // A total of zero is written out as zero baht, not left as an empty text or bare brackets.
        if (c.lines == 0) {
            EXPECT_EQ(p.dta[15], db::Value(QStringLiteral("(ศูนย์บาทถ้วน)")));
        }
    }
}

// Prints the first and then the second page from one model for each way of stating the price. The
// order matters: both pages use slots such as 23, 24 and 25 for different things, so a value left
// from the first print would show up in the second.
TEST_F(FormsTest, TheSmallRequestsTotalsFollowItsVatBoxAndItsSecondPageClearsThem) {
    start();
    newCaseWithLines(Kind::Purchase, 2);
    writeCaseFields(
        {{QStringLiteral("ksum2"), Decimal("480.00")}, {QStringLiteral("sum2"), Decimal("450.00")}});
    // Read once before the loop, which is possible because the rounds write only kidpasee and the
    // totals expected stay the same.
    const cases::CaseRow row = *cases::CaseRow::stored(*table(data::master1()), master1().recno());
    struct Case {
        int kidpasee, vat;
        const char *total, *before, *tax, *words;
    };
    // With kidpasee 1 the figures come from the total7 fields, with 2 from the total fields. A
    // null name stands for no breakdown: with the VAT box at 0, slots 24 and 25 must print 0 and
    // the wording in slot 27 must be empty.
    const Case cases[] = {{1, 1, "total7sum", "total7", "total7vat", "(ราคารวมภาษี)"},
                          {2, 1, "totalsum", "total", "totalvat", "(ราคาไม่รวมภาษี)"},
                          {2, 0, "totalsum", nullptr, nullptr, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kidpasee) + "/" + std::to_string(c.vat));
        writeCaseFields({{QStringLiteral("kidpasee"), c.kidpasee}});
        DocumentModel& m = open(requests::f2nob3());
        ASSERT_EQ(saveAll(), Outcome::Done);
        // Set after the save, so the print has to follow the box as it now stands in the model.
        ASSERT_TRUE(m.set(QStringLiteral("vat_box"), Decimal(c.vat)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.dta[13], db::Value(Decimal(1)));
        EXPECT_EQ(p.dta[23], db::Value(Decimal(c.vat)));
        EXPECT_EQ(p.dta[14], db::Value(row.number(c.total)));
        EXPECT_EQ(p.dta[25], db::Value(c.before ? row.number(c.before) : Decimal(0)));
        EXPECT_EQ(p.dta[24], db::Value(c.tax ? row.number(c.tax) : Decimal(0)));
        EXPECT_EQ(p.dta[27], db::Value(QString::fromUtf8(c.words)));

        // The second page: its own slots, and none of the first page's left over.
        ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(2)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& q = prints.last();
        EXPECT_EQ(q.job.layout, QStringLiteral("re2nob32"));
        // Each amount takes a pair of slots, figures and then words: 22 and 23 for ksum2, 24 and
        // 25 for sum2. The slots the second page does not use must hold an empty text, not the
        // number 0.
        EXPECT_EQ(q.dta[22], db::Value(QStringLiteral("480.00")));
        EXPECT_EQ(q.dta[23], db::Value(tmon(Decimal(480)).trimmed()));
        EXPECT_EQ(q.dta[24], db::Value(QStringLiteral("450.00")));
        EXPECT_EQ(q.dta[25], db::Value(tmon(Decimal(450)).trimmed()));
        for (int slot : {7, 10, 13, 14, 15, 27})
            EXPECT_EQ(q.dta[size_t(slot)], db::Value(QString())) << slot;
        // Only with more than 13 lines is there an attachment to choose.
        EXPECT_FALSE(m.set(QStringLiteral("print_choice"), Decimal(3)));
    }
}

// Shows how the memo shares fields with other reports. It may replace only its own slices of
// krongkan and cr14, while typekamkan is its to set. The last part checks that the attachment
// choice opens a form instead of printing.
TEST_F(FormsTest, TheSmallRequestStoresItsOwnSlicesKeepsThePlanAndAsksForTheAttachment) {
    start();
    newCaseWithLines(Kind::Hire, 14);
    writeCaseFields({{QStringLiteral("krongkan"), padded(QStringLiteral("แผนงานของรายงานอื่น"), 140)},
                     {QStringLiteral("cr14"), QString(254, u'#')},
                     {QStringLiteral("typekamkan"), 3},
                     {QStringLiteral("idplace"), 3}});
    DocumentModel& m = open(requests::f2nob3());
    EXPECT_TRUE(m.hire());
    EXPECT_EQ(m.caption(), QStringLiteral("[ ปีงบประมาณ 67 ] รายงานขอจ้าง ไม่เกิน 5,000 บาท รหัสใบเสร็จ 1"));
    EXPECT_EQ(m.label(*m.def().box(QStringLiteral("story"))), QStringLiteral("มีความประสงค์จะจ้าง"));
    // The department offered has number 9 while the case holds 3 in idplace, so a number written
    // by mistake would be seen after the save.
    host.departments = {Department{QStringLiteral("กลุ่มบริหารงานบุคคล"), 9, QStringLiteral("บุคคล")}};
    EXPECT_EQ(m.press(QStringLiteral("department")), Outcome::Done);
    EXPECT_EQ(m.press(QStringLiteral("budget_source_address")), Outcome::Done);
    ASSERT_TRUE(m.set(QStringLiteral("transfer_no"), QStringLiteral("2/2567")));
    ASSERT_TRUE(m.set(QStringLiteral("project"), QStringLiteral("โครงการซ่อมแซมอาคาร")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    // The same wording as the caption above, but without the receipt code at its end.
    EXPECT_EQ(m.titleLine(), QStringLiteral("[ ปีงบประมาณ 67 ] รายงานขอจ้าง ไม่เกิน 5,000 บาท"));
    EXPECT_EQ(storedText("namepart").trimmed(), QStringLiteral("กลุ่มบริหารงานบุคคล"));
    EXPECT_EQ(field("idplace"), db::Value(Decimal(3))); // this memo never writes the department's number
    EXPECT_EQ(field("typekamkan"), db::Value(Decimal(1)));
    // The first 70 characters are another report's plan and must survive; the project goes into
    // the second 70.
    EXPECT_EQ(storedText("krongkan"), padded(QStringLiteral("แผนงานของรายงานอื่น"), 70) +
                                          padded(QStringLiteral("โครงการซ่อมแซมอาคาร"), 70));
    // Three slices: the budget source in characters 0 to 69, the transfer number in 70 to 99, and
    // the remaining 154, which must still be the marker.
    const QString cr14 = storedText("cr14");
    EXPECT_EQ(cr14.left(70).trimmed(), QStringLiteral("สำนักงานเขตพื้นที่การศึกษาประถมศึกษาขอนแก่น เขต 1"));
    EXPECT_EQ(cr14.mid(70, 30).trimmed(), QStringLiteral("2/2567"));
    EXPECT_EQ(cr14.mid(100), QString(154, u'#'));

    // The third choice asks which attachment; No opens form 2, Cancel nothing.
    ASSERT_TRUE(m.set(QStringLiteral("print_choice"), Decimal(3)));
    // The answers are used in order: the preview gets No and the printer run gets Cancel. Both
    // calls end as Done, so only the single form opened and the empty list of prints tell what
    // happened.
    s.desktop.messages.answers = {Answer::No, Answer::Cancel};
    EXPECT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(m.print(PrintTarget::Printer), Outcome::Done);
    EXPECT_EQ(host.forms, QStringList{QStringLiteral("f2bj2")});
    EXPECT_EQ(s.desktop.messages.last().title, QStringLiteral("พิมพ์รายละเอียดแนบท้ายบันทึกข้อความ"));
    EXPECT_TRUE(
        s.desktop.messages.last().text.startsWith(QString(8, u' ') + QStringLiteral("เลือก Yes แบบที่ 1")));
    EXPECT_TRUE(prints.prints.empty());
}

// Prints the sheets of a 45-line case one by one with one and with two signature settings, then
// the second layout, and last reopens the form on stored settings to see them taken up.
TEST_F(FormsTest, TheAttachmentsPrintOnePageAtATimeWithItsLabelAndSignatures) {
    start();
    installLayouts(); // a sheet's label counts the pages of every sheet, laid out
    newCaseWithLines(Kind::Purchase, 45); // three pages
    DocumentModel& m = open(requests::f2bj1());
    EXPECT_EQ(m.textOf(QStringLiteral("memo_no")).size(), 25);
    ASSERT_TRUE(m.set(QStringLiteral("memo_no"), QStringLiteral("ศธ 04002/77")));
    // 40 is typed wrong on purpose, so that the button has something to correct: it must bring
    // back the 45 lines the case has.
    ASSERT_TRUE(m.set(QStringLiteral("item_count"), Decimal(40)));
    EXPECT_EQ(m.press(QStringLiteral("item_count_receipt")), Outcome::Done);
    EXPECT_EQ(m.numberOf(QStringLiteral("item_count")), Decimal(45));
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(m.numberOf(QStringLiteral("pages")), Decimal(3));
    EXPECT_EQ(storedText("nonote").trimmed(), QString()); // the memo number is printed, never stored

    struct Case {
        int signatures, page, slot33;
    };
    // Slot 33 is 1 on the tested pages when signatures is 1. When it is 2, the slot is 1 only on
    // page 3, the last, and 0 on pages 1 and 2.
    const Case cases[] = {{1, 1, 1}, {1, 3, 1}, {2, 1, 0}, {2, 2, 0}, {2, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signatures) + "/" + std::to_string(c.page));
        ASSERT_TRUE(m.set(QStringLiteral("signatures"), Decimal(c.signatures)));
        ASSERT_TRUE(m.set(QStringLiteral("page"), Decimal(c.page)));
        ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
        const CapturedPrints::Print& p = prints.last();
        EXPECT_EQ(p.job.layout, QStringLiteral("re2bj11"));
        EXPECT_EQ(p.dta[19], db::Value(QStringLiteral("%1/3").arg(c.page)));
        EXPECT_EQ(p.dta[33], db::Value(Decimal(c.slot33)));
        EXPECT_EQ(p.dta[34], db::Value(Decimal(c.page)));
        EXPECT_EQ(p.dta[36], db::Value(padded(QStringLiteral("ศธ 04002/77"), 25)));
        EXPECT_EQ(p.dta[38], db::Value(Decimal(45)));
        // The page the item-page builder made: page 2 opens with the lines brought forward.
        if (c.page == 2) {
            EXPECT_EQ(p.buffer[0].mid(5, 50).trimmed(), QStringLiteral("ยอดยกมา"));
            EXPECT_EQ(p.buffer[1].left(5), QStringLiteral("   21"));
        }
        // The last page carries the total in words, which begins with a bracket.
        if (c.page == 3) {
            EXPECT_TRUE(p.dta[15].toText().startsWith(u'('));
        }
    }
    // A page outside 1..3 becomes 1 when its box is left; the layout with the reference totals.
    ASSERT_TRUE(m.set(QStringLiteral("page"), Decimal(7)));
    // The box accepts the 7 while it is being typed; the correction comes only on leaving it, and
    // goes to page 1, not to the nearest page, 3.
    m.leave(QStringLiteral("page"));
    EXPECT_EQ(m.numberOf(QStringLiteral("page")), Decimal(1));
    ASSERT_TRUE(m.set(QStringLiteral("layout_option"), Decimal(2)));
    m.setFlag(10, false);
    ASSERT_EQ(m.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().job.layout, QStringLiteral("re2bj12"));
    EXPECT_EQ(prints.last().dta[35], db::Value(Decimal(0)));
    // Page 1 of 3 is being printed, so slot 16 says that the amount is carried over.
    EXPECT_EQ(prints.last().dta[16], db::Value(QStringLiteral("ยอดยกไป")));

    // Settings beginning 222 and 212.
    for (const auto& [stored, layout, signatures] : {std::tuple{"222", 2, 2}, std::tuple{"212", 1, 2}}) {
        setAddress({{QStringLiteral("p_bj1"), QString::fromLatin1(stored) + QString(11, u'1')}});
        DocumentModel& again = open(requests::f2bj1());
        EXPECT_EQ(again.optionOf(QStringLiteral("layout_option")), layout) << stored;
        EXPECT_EQ(again.optionOf(QStringLiteral("signatures")), signatures) << stored;
    }
}

// Form 2 is saved first and form 1 opened after it, so the head officer shown by form 1 can only
// have come from the case. Form 1's own officer is written beforehand to show that saving form 2
// does not touch it.
TEST_F(FormsTest, BothAttachmentsShareTheHeadOfficerAndFormTwoItsDirector) {
    start();
    installLayouts(); // a sheet's label counts the pages of every sheet, laid out
    newCaseWithLines(Kind::Purchase, 2);
    setAddress({{QStringLiteral("padmin1"), 2}}); // an acting director signs
    writeCaseFields(
        {{QStringLiteral("cr30"), QString(254, u'#')}, {QStringLiteral("c_re7"), QString(250, u' ')}});
    writeSlices(
        {{"bj1_officer_name", QStringLiteral("นางเดิม คนหนึ่ง")}, {"bj1_officer_rank", QStringLiteral("นาง")}});

    DocumentModel& two = open(requests::f2bj2());
    EXPECT_EQ(two.textOf(QStringLiteral("director_pos1")).trimmed(), kActing1);
    EXPECT_EQ(two.textOf(QStringLiteral("director_pos2")).trimmed(), kActing2);
    EXPECT_TRUE(two.visible(QStringLiteral("director_pos2")));
    EXPECT_TRUE(two.visible(QStringLiteral("director_default")));
    EXPECT_EQ(two.dateOf(QStringLiteral("director_date")), QDate(2024, 5, 17)); // the server's date
    EXPECT_TRUE(two.sliceYears(QStringLiteral("director_date")));
    // The date is stored with a two-digit year, as 04/02/24 below shows, so 2100 could not be told
    // from 2000 and is refused.
    EXPECT_FALSE(two.set(QStringLiteral("director_date"), QDate(2100, 1, 1)));
    ASSERT_TRUE(two.set(QStringLiteral("director_date"), QDate(2024, 2, 4)));
    ASSERT_TRUE(two.set(QStringLiteral("head_name"), QStringLiteral("นางหัวหน้า คนใหม่")));
    ASSERT_EQ(saveAll(), Outcome::Done);
    EXPECT_EQ(storedSlice("bj2_director_date"), QStringLiteral("04/02/24"));
    EXPECT_EQ(storedSlice("bj2_director_rank").trimmed(), QStringLiteral("ว่าที่ร้อยตรี"));
    // Of the 254 marks in cr30, 207 before and 17 after must remain, which leaves the 30
    // characters from 207 as the only ones form 2 may write.
    EXPECT_EQ(storedText("cr30").left(207), QString(207, u'#'));
    EXPECT_EQ(storedText("cr30").mid(237), QString(17, u'#'));
    ASSERT_EQ(two.print(PrintTarget::Preview), Outcome::Done);
    EXPECT_EQ(prints.last().job.layout, QStringLiteral("re2bj21"));
    // The print gives the day without its leading zero and the Buddhist year, 2024 + 543 = 2567.
    EXPECT_EQ(prints.last().dta[9], db::Value(QStringLiteral("4 กุมภาพันธ์ 2567")));

    // Form 1 shows the head form 2 stored; its own officer stays.
    DocumentModel& one = open(requests::f2bj1());
    EXPECT_EQ(one.textOf(QStringLiteral("head_name")).trimmed(), QStringLiteral("นางหัวหน้า คนใหม่"));
    EXPECT_EQ(one.textOf(QStringLiteral("officer_name")).trimmed(), QStringLiteral("นางเดิม คนหนึ่ง"));
    EXPECT_EQ(storedSlice("bj1_officer_rank").trimmed(), QStringLiteral("นาง"));
    // Its memo-date button takes the request memo's officer date; the wording follows the kind.
    writeCaseFields({{QStringLiteral("dayb1"), QDate(2024, 1, 9)}});
    EXPECT_EQ(one.press(QStringLiteral("day4_memo")), Outcome::Done);
    EXPECT_EQ(one.dateOf(QStringLiteral("day4")), QDate(2024, 1, 9));
    EXPECT_EQ(one.tip(*one.def().button(QStringLiteral("day4_memo"))), QStringLiteral("ให้ค่าตรงกับรายงานขอซื้อ"));
    EXPECT_EQ(caseLinesView(one).priceButton, QStringLiteral("ราคากลาง 3"));
}

} // namespace
} // namespace mrv::test

namespace mrv::test {
namespace {

using namespace documents;
using cases::Kind;

// The wording a page shows, in order, for the case open in the model.
QStringList pageTexts(const DocumentModel& m, int page) {
    QStringList out;
    // The wording goes through the model because it can depend on the case's kind, so a case must
    // be open. Pages count from 0.
    for (const Text& t : m.def().texts)
        if (t.page == page) out << m.text(t);
    return out;
}

// True when at least one text begins with the given words, and false for an empty list. The start
// is enough where a paragraph runs on after the part that matters.
bool hasStart(const QStringList& texts, const QString& start) {
    return std::any_of(texts.begin(), texts.end(),
                       [&start](const QString& t) { return t.startsWith(start); });
}

// Builds the expected note from the label of the memo's own w_day box, so a memo that words item 5
// differently must have a note that follows it.
TEST_F(FormsTest, TheMemosSaveNoteNamesItemFiveOnceByItsOwnWording) {
    start();
    for (const DocumentDef* d :
         {&requests::f2nob1(), &requests::f2noj1(), &requests::f2nob2(), &requests::f2noj2()}) {
        SCOPED_TRACE(d->name.toStdString());
        // The hire memos are the ones with a j in their name, so f2noj1 gets a hire case and
        // f2nob1 a purchase.
        newCaseWithLines(d->name.contains(u'j') ? Kind::Hire : Kind::Purchase, 1);
        DocumentModel& m = open(*d);
        const QString item5 = m.label(*d->box(QStringLiteral("w_day")));
        ASSERT_TRUE(item5.startsWith(QStringLiteral("5. ")));
        const QStringList notes = pageTexts(m, d->savePage());
        // The label begins with the three characters "5. ", which mid(3) drops because the note
        // has its own 5. in front. Joining the whole label would give the doubled number that the
        // last check rules out.
        EXPECT_TRUE(
            hasStart(notes, QStringLiteral("หากแก้ไขข้อ  5.") + item5.mid(3) + QStringLiteral(" ... วัน")))
            << notes.join(u'\n').toStdString();
        EXPECT_FALSE(hasStart(notes, QStringLiteral("หากแก้ไขข้อ  5.5.")));
    }
}

// Runs the same checks on a purchase and on a hire case; the word for buying or hiring is put into
// the expected texts, so a wording fixed to one kind fails in the other round.
TEST_F(FormsTest, TheSmallRequestsScreenHasTheWordingItsPrintHasByTheCasesKind) {
    start();
    struct Case {
        Kind kind;
        QString buy;
    };
    for (const Case& c :
         {Case{Kind::Purchase, QStringLiteral("ซื้อ")}, Case{Kind::Hire, QStringLiteral("จ้าง")}}) {
        SCOPED_TRACE(c.buy.toStdString());
        newCaseWithLines(c.kind, 2);
        DocumentModel& m = open(requests::f2nob3());
        const QStringList first = pageTexts(m, 0), second = pageTexts(m, 1), third = pageTexts(m, 2);
        EXPECT_TRUE(first.contains(QStringLiteral("เรื่อง รายงานขอ") + c.buy));
        EXPECT_TRUE(first.contains(QStringLiteral("รายละเอียดดังนี้")));
        EXPECT_TRUE(
            hasStart(first, QStringLiteral("งานพัสดุได้ตรวจสอบแล้วเห็นควร") + c.buy + QStringLiteral("ตามเสนอ")));
        EXPECT_TRUE(first.contains(QStringLiteral("5. กำหนดเวลาที่ต้องการใช้พัสดุนั้น  หรือให้งานนั้นแล้วเสร็จ")));
        EXPECT_TRUE(hasStart(second, QStringLiteral("6. ") + c.buy + QStringLiteral("โดยวิธีเฉพาะเจาะจง")));
        EXPECT_TRUE(hasStart(third, QStringLiteral("2. หากแก้ไขข้อ  5.กำหนดเวลาการส่งมอบงาน")));
        // Flag 7 stands by the legal-basis paragraph, which it prints (element 7), not by the subject box
        // again.
        QString byFlag7;
        // The flags count from 0, so flag 7 is at index 6, and its beside names the id of the text
        // it stands by. Texts without an id are passed over, or an empty beside would match them.
        // If nothing matches, the string stays empty and the check after the loop fails.
        for (const Text& t : m.def().texts)
            if (!t.id.isEmpty() && t.id == m.def().flags[6].beside) byFlag7 = m.text(t);
        EXPECT_TRUE(byFlag7.startsWith(QStringLiteral("งานพัสดุได้ตรวจสอบแล้ว")));
    }
}

} // namespace
} // namespace mrv::test
