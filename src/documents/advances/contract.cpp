// The loan contract of an official cash advance (แบบ 8500) and, on its fifth page, the record of
// its repayments. The front pages store the contract's number, dates, addressees, days and the
// examination, approval and receipt block; the borrower is the request memo's responsible person,
// printed only. The back page is stored only by its own store-and-print buttons, after the user
// confirms, and keeps its own print settings.
#include "cases/casewriter.h"
#include "core/printchoices.h"
#include "core/printsettings.h"
#include "core/session.h"
#include "core/thaitext.h"
#include "documents/advances/advances.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/small_purchase/frame.h"

namespace mrv::documents::advances {

namespace {

using namespace parts;
using namespace small_purchase;
using B = Binding;
using Ph = PrintSlot::Phase;

// These are positions in the page list that build() fills, so kBack = 4 is the fifth page, the one
// captioned F6. Boxes, buttons, link lists, flags and the page test of the back print all use
// them, so a page inserted or moved in that list must be renumbered here as well.
constexpr int kPage1 = 0, kLines = 1, kPage3 = 2, kPrint = 3, kBack = 4;
// The print page and the front print paths both take this limit, which keeps the sheets a user can
// choose in step with the sheets that can be printed.
constexpr int kSheetLimit = 4;
// The numbering of the back page's check boxes rests on this count: five columns of five rows make
// the 25 flags. Another row count would need another size for the flag list, and would shift which
// digit of already kept settings belongs to which box.
constexpr int kRows = 5;
// Keep and restore use this key, and backFlag() spells out the same text for its lookup. The two
// must stay equal, or the boxes would open with other settings than the ones kept.
const QString kBackSettings = QStringLiteral("p_f3_6b");

// Row 3 with part "amount" gives "f3_6_row3_amount". Both the boxes' bindings and storeAndPrint()
// take their names from here, so what is written under a name is read back under the same one.
QString rowSlice(int row, const char* part) {
    return QStringLiteral("f3_6_row%1_%2").arg(row).arg(QString::fromLatin1(part));
}

// The contract's signing lines: the dotted line, who signs and, after `blanks`, the date.
QString signingLine(const QString& who, int blanks = 2) {
    return QStringLiteral("ลงชื่อ") + QString(101, u'.') + who + QString(blanks, u' ') + QStringLiteral("วันที่");
}

// Holds references to the boxes of one row, not their contents. The values are asked from the
// model when a store button is pressed, so the rows can be collected once in build() and reused
// for every press.
struct RepaymentRow {
    BoxRef date, kind, amount, outstanding, receipt;
};

// Digit i of the back page's stored settings, 0 when blank.
Source backFlag(int i) {
    // i counts from 1, while the string is indexed from 0. The length is tested first, so a short
    // or empty setting never leads to a read past its end: with "101" stored, flags 1 and 3 are
    // on, flag 2 is off, and flags 4 to 25 are off for want of a digit.
    return [i](const Context& c) {
        const QString s = c.address("p_f3_6b").toText();
        return db::Value(Decimal(i <= s.size() && s[i - 1] == u'1' ? 1 : 0));
    };
}

// Stores the repayment rows, then offers to print them. The result tells how far it came: Closed
// if the document was closed already or the write reports a change, Nothing if the user declines
// to store, Refused if the write fails, Done if the rows are stored but not printed, and otherwise
// whatever the print returns. `rows` must hold at least kRows entries, because the loop indexes it
// by row number.
Outcome storeAndPrint(DocumentModel& m, PrintTarget target, const std::vector<RepaymentRow>& rows) {
    if (m.closed()) return Outcome::Closed;
    Session& s = session();
    if (s.message({QStringLiteral("ต้องการบันทึกจัดเก็บ รายการส่งใช้เงินยืม เลือก Ok บันทึก เลือก Cancel ยกเลิก"),
                   QStringLiteral("บันทึก รายการส่งใช้เงินยืม"), Icon::Question, Buttons::OkCancel, 1}) !=
        Answer::Ok)
        return Outcome::Nothing;
    // All five rows, also those never filled in.
    cases::CaseWrite w;
    // The fingerprint held in the model's case context goes along with the write. The Changed
    // outcome handled below is the answer that ends this document instead of leaving it open for
    // another try.
    w.fingerprint = m.caseContext().fingerprint;
    w.document = true;
    for (int r = 1; r <= kRows; ++r) {
        const RepaymentRow& row = rows[size_t(r - 1)];
        w.slices.push_back({rowSlice(r, "date"), m.dateOf(row.date)});
        // The option is stored as text, "1" for cash and "2" for vouchers. The source of the kind
        // box in build() reads the same digits back, so the order of the options there is part of
        // the stored format.
        w.slices.push_back({rowSlice(r, "kind"), QString::number(m.optionOf(row.kind))});
        w.slices.push_back({rowSlice(r, "amount"), m.numberOf(row.amount)});
        w.slices.push_back({rowSlice(r, "outstanding"), m.numberOf(row.outstanding)});
        w.slices.push_back({rowSlice(r, "receipt"), m.textOf(row.receipt)});
    }
    const cases::WriteResult result = cases::writeCase(s.work()[QStringLiteral("master1")], w);
    // Tested before the general failure below, because this outcome also closes the document; a
    // plain failure leaves the form open with its entries.
    if (result.outcome == cases::WriteOutcome::Changed) {
        cases::show(*result.notice);
        m.close();
        return Outcome::Closed;
    }
    // No print is offered after a failed write, so the paper cannot show rows that this press did
    // not store.
    if (!result.saved()) {
        if (result.notice) cases::show(*result.notice);
        return Outcome::Refused;
    }
    // The rows are already stored at this point. Cancel therefore gives Done and not Nothing, and
    // it undoes no part of the write.
    if (s.message({QStringLiteral("ต้องการพิมพ์ รายการส่งใช้เงินยืม เลือก Ok พิมพ์ เลือก Cancel ยกเลิก"),
                   QStringLiteral("พิมพ์ รายการส่งใช้เงินยืม"), Icon::Question, Buttons::OkCancel, 1}) !=
        Answer::Ok)
        return Outcome::Done;
    // The print path is chosen by the page shown. The buttons that lead here stand on the back
    // page, so the test in the "repayments" path holds and that path is taken.
    return m.print(target);
}

// Builds the definition in order of dependence. Boxes come first, because d.add() returns the
// references that the buttons, link lists, flags, save list and print slots take afterwards. Two
// ways lead to storage: the front boxes go through d.save, while the repayment rows are left out
// of it and reach the case through storeAndPrint(). Values that depend on the open case are given
// as sources, which run later with a Context, and not worked out here.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_6");
    d.title = QStringLiteral("สัญญาการยืมเงิน");
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("รายการประมาณการค่าใช้จ่าย F3"), &kinds::caseLinesPage(),
                dotted(linePriceCaptions(false))},
               {QStringLiteral("หน้า 1 ต่อ F4")},
               {QStringLiteral("บันทึก / พิมพ์ F5"), &kinds::savePrintPage()},
               {QStringLiteral("รายการส่งใช้เงินยืม F6")}};

    // --- page 1
    d.add(caseIdBox(kPage1));
    // Adjacent literals join, so the commas decide how many texts there are: the five pieces here
    // make two texts.
    for (const char16_t* t :
         {u"สัญญาการยืมเงิน มี 2 หน้า หน้า 1 เป็นสัญญาการยืมเงิน ให้ทำงานที่ Page หน้า 1 F2 , Page รายการประมาณค่าใช้จ่าย F3 "
          u", "
          u"Page หน้า 1 ต่อ F4 ",
          u"และ Page บันทึก/พิมพ์ F5 หน้า 2 เป็นรายการส่งใช้เงินยืม ให้ทำงานที่ Page หน้า 2 รายการส่งใช้เงินยืม F6  "
          u"ข้อมูลทั้ง 2 หน้า ไม่เกี่ยวข้องกัน"})
        d.add(Text{kPage1, {}, QString::fromUtf16(t), {}});
    const BoxRef number =
        d.add(text("number", kPage1, B::slice("f3_6_number"), QStringLiteral("สัญญาการยืมเงิน  เลขที่")));
    const BoxRef dueDate =
        d.add(dateSlice("due_date", kPage1, "f3_6_due_date", QStringLiteral("วันครบกำหนด")));
    const BoxRef addressee =
        d.add(text("addressee", kPage1, B::slice("f3_6_addressee"), QStringLiteral("ยื่นต่อ")));
    // Rank, name and position are filled from the memo's responsible person and are missing from
    // d.save, so a change made in these boxes reaches the paper but not the case. Print slots 11,
    // 12, 42 and 43 read the boxes themselves.
    Box br = printedText("borrower_rank", kPage1, QStringLiteral("ข้าพเจ้า"), responsibleRank(), 30);
    br.tip = kRankTip;
    const BoxRef borrowerRank = d.add(br);
    const BoxRef borrowerName = d.add(printedText("borrower_name", kPage1, {}, responsibleName(), 60));
    const BoxRef borrowerPos =
        d.add(printedText("borrower_pos", kPage1, QStringLiteral("ตำแหน่ง"), responsiblePosition(), 60));
    Box aff = officeLine(kPage1);
    aff.label = QStringLiteral("สังกัด");
    const BoxRef office = d.add(aff);
    // The lender is the school of the current context, so it has no slice of its own and is not in
    // the save list.
    const BoxRef lender = d.add(printedText(
        "lender", kPage1, QStringLiteral("มีความประสงค์ขอยืมเงินจาก"),
        [](const Context& c) { return db::Value(c.school()); }, 200));
    const BoxRef plan =
        d.add(printedText("plan", kPage1, QStringLiteral("เพื่อเป็นค่าใช้จ่ายในการดำเนินงาน  ตามแผนงาน"),
                          rules::sliceOf("krongkan_plan"), 70));
    const BoxRef project = d.add(printedText("project", kPage1, QStringLiteral("งาน/โครงการ"),
                                             rules::sliceOf("krongkan_project"), 70));
    const BoxRef clause =
        d.add(printedText("clause", kPage1, QStringLiteral("ข้อที่"), rules::sliceOf("plan_clause"), 5));
    const BoxRef year =
        d.add(printedText("plan_year", kPage1, QStringLiteral("ตามแผนปฏิบัติการประจำปี ปีงบประมาณ พ.ศ."),
                          rules::sliceOf("f3_1_year"), 4));
    d.add(Text{kPage1, year, QStringLiteral("แบบ 8500  ดังรายละเอียดต่อไปนี้  รายการประมาณการค่าใช้จ่าย F3"), {}});
    d.add(Text{kPage1,
               year,
               QStringLiteral("ข้าพเจ้าสัญญาว่าจะปฏิบัติการตามระเบียบของทางราชการทุกประการ  "
                              "และจะนำใบสำคัญคู่จ่ายที่ถูกต้องพร้อมทั้งเงินเหลือจ่าย  (ถ้ามี)  "
                              "ส่งใช้คืนภายในกำหนดไว้ในระเบียบการเบิกจ่ายเงินจากคลัง"),
               {}});
    // The box stands in the middle of a sentence: its label is the beginning, and the text
    // anchored to it below is the rest. Moving one without the other breaks the wording of the
    // contract.
    const BoxRef days = d.add(text("days", kPage1, B::slice("f3_6_days"), QStringLiteral("คือภายใน")));
    d.add(Text{kPage1,
               days,
               QStringLiteral(
                   "วัน  นับแต่วันที่ได้รับเงินนี้  ถ้าข้าพเจ้าไม่ส่งตามกำหนด  ข้าพเจ้ายินยอมให้หักเงินเดือน  ค่าจ้าง  บำเหน็จ  บำนาญ  "
                   "หรือเงินอื่นใดที่ข้าพเจ้าพึงได้รับจากทางราชการ  ชดใช้จำนวนเงินที่ยืมไปจนครบถ้วนได้ทันที"),
               {}});
    // The borrower signs by hand on the dotted line; the box is the date beside the signature.
    const BoxRef borrowerDate = d.add(
        dateSlice("borrower_date", kPage1, "f3_6_borrower_date", signingLine(QStringLiteral("ผู้ยืม"), 6)));

    // --- page 3: examination, approval, receipt
    const BoxRef toExaminer = d.add(
        text("examiner_addressee", kPage3, B::slice("f3_6_examiner_addressee"), QStringLiteral("เสนอ")));
    // The examination, the approval and the receipt, each its amount's line and its signing line.
    auto line = [](Box b) {
        // The box is taken by value and handed back changed, so a call that makes a box can be
        // wrapped where it stands. All three amounts and all three signing dates of this page pass
        // through here.
        b.rowStart = true;
        return b;
    };
    const BoxRef examined =
        d.add(line(money("examined", kPage3, B::slice("f3_6_examined_amount"),
                         QStringLiteral("ได้ตรวจสอบแล้วเห็นสมควรอนุมัติให้ยืมตามใบยืมฉบับนี้ได้  จำนวน"))));
    d.add(Text{kPage3, examined, QStringLiteral("บาท"), {}});
    const BoxRef examinedDate = d.add(line(
        dateSlice("examined_date", kPage3, "f3_6_examined_date", signingLine(QStringLiteral("เจ้าหน้าที่ฯ")))));
    const BoxRef approved = d.add(line(money("approved", kPage3, B::slice("f3_6_approved_amount"),
                                             QStringLiteral("คำอนุมัติ  อนุมัติให้ยืมตามเงื่อนไขข้างต้น  เป็นเงิน"))));
    d.add(Text{kPage3, approved, QStringLiteral("บาท"), {}});
    const BoxRef approvedDate = d.add(
        line(dateSlice("approved_date", kPage3, "f3_6_approved_date", signingLine(QStringLiteral("ผู้อนุมัติ")))));
    const BoxRef received = d.add(line(money("received", kPage3, B::slice("f3_6_received_amount"),
                                             QStringLiteral("ใบรับเงิน  ได้รับเงินยืมจำนวน"))));
    d.add(Text{kPage3, received, QStringLiteral("บาท  ไปเป็นการถูกต้องแล้ว"), {}});
    const BoxRef receivedDate = d.add(line(
        dateSlice("received_date", kPage3, "f3_6_received_date", signingLine(QStringLiteral("ผู้รับเงิน")))));

    // The returned references serve twice more below: the front settings remember the mode and VAT
    // boxes, and sheetPrints() takes them to choose what is printed.
    const SheetPrint print = addSheetPrintPage(d, kPrint, kSheetLimit, QStringLiteral("พิมพ์สัญญาการยืมเงิน ^M"),
                                               QStringLiteral("พิมพ์ใบต่อสัญญาการยืมเงิน ^N"));

    // --- page 5: the repayment rows, stored by their own buttons only
    for (const char16_t* t :
         {u"สัญญาการยืมเงิน มี 2 หน้า หน้า 1 เป็นสัญญาการยืมเงิน ให้ทำงานที่ Page หน้า 1 F2 , Page รายการประมาณค่าใช้จ่าย F3 "
          u", "
          u"Page หน้า 1 ต่อ F4 ",
          u"และ Page บันทึก/พิมพ์ F5 หน้า 2 เป็นรายการส่งใช้เงินยืม ให้ทำงานที่ Page หน้า 2 รายการส่งใช้เงินยืม F6 (ทำงาน "
          u"Page นี้ Page เดียว) ข้อมูล",
          u"ข้อมูลทั้ง 2 หน้า ไม่เกี่ยวข้องกัน"})
        d.add(Text{kBack, {}, QString::fromUtf16(t), {}});
    // Its reference is kept because the two buttons that switch all the flags on or off are
    // anchored to this heading.
    const TextRef backTitle =
        d.add(Text{kBack, {}, QStringLiteral("รายการส่งใช้เงินยืม"), {}, QStringLiteral("back_title")});
    std::vector<RepaymentRow> rows;
    // The back page's 25 check boxes, numbered column by column (dates, kinds, amounts, outstanding,
    // receipts), each beside the box it stands by.
    std::vector<BoxRef> backFlags(25);
    // The number is column * 5 + row, with columns from 0 and rows from 1. The amount of row 3 is
    // in column 2, which gives 13: the box is "back_A13", it sits at index 12 of backFlags, and it
    // opens with digit 13 of the stored settings. Call it directly after adding the box it belongs
    // to, since it is given no anchor of its own.
    auto flagBeside = [&d, &backFlags](int column, int r) {
        const int i = column * kRows + r;
        Box c = checkBox(QStringLiteral("back_A%1").arg(i).toLatin1().constData(), kBack, {}, 1);
        c.source = backFlag(i);
        c.tip = QStringLiteral("พิมพ์");
        backFlags[size_t(i - 1)] = d.add(c);
    };
    // Each pass adds one row from left to right, with a check box after each of its five fields.
    // The boxes are thus added row by row although their numbers run down the columns: row 1 gets
    // flags 1, 6, 11, 16 and 21.
    for (int r = 1; r <= kRows; ++r) {
        const QByteArray n = QByteArray::number(r);
        Box date_ =
            date(("row" + n + "_date").constData(), kBack, B::slice(rowSlice(r, "date")), QString::number(r));
        date_.source = today();
        // Keeps the box out of the ordinary writing of bound boxes, although it is bound to a
        // slice. The amounts and the receipt number get the same mark; the kind box has no binding
        // and needs none.
        date_.write = Write::Never;
        RepaymentRow row;
        row.date = d.add(date_);
        flagBeside(0, r);
        Box kind = optionBox(("row" + n + "_kind").constData(), kBack, {},
                             {QStringLiteral("เงินสด"), QStringLiteral("ใบสำคัญ")}, 1);
        const QString kindSlice = rowSlice(r, "kind");
        // Only a stored "2", with or without blanks around it, selects vouchers. A row never
        // stored, "1" or any other text falls back to cash, so the box always has a valid option.
        // The slice name is captured by value because the source runs long after this loop has
        // ended.
        kind.source = [kindSlice](const Context& c) {
            return db::Value(
                Decimal(c.slice(kindSlice.toLatin1().constData()).toText().trimmed() == u"2" ? 2 : 1));
        };
        row.kind = d.add(kind);
        flagBeside(1, r);
        // The part names are compared as QByteArray because == on two plain char pointers would
        // compare addresses and not text. Amounts take flag column 2 and outstanding sums column
        // 3.
        for (const char* part : {"amount", "outstanding"}) {
            Box money_ = money(("row" + n + "_" + part).constData(), kBack, B::slice(rowSlice(r, part)), {});
            money_.write = Write::Never;
            (QByteArray(part) == "amount" ? row.amount : row.outstanding) = d.add(money_);
            flagBeside(QByteArray(part) == "amount" ? 2 : 3, r);
        }
        // The receipt number closes the row in flag column 4. In row 5 its check box is number 25,
        // the last in backFlags, and the notes under the table are anchored to that one.
        Box receipt = text(("row" + n + "_receipt").constData(), kBack, B::slice(rowSlice(r, "receipt")), {});
        receipt.write = Write::Never;
        row.receipt = d.add(receipt);
        flagBeside(4, r);
        rows.push_back(row);
    }
    // The rows under their heads; the receiver signs the paper by hand, in a column of its own.
    Table repayments{.page = kBack,
                     .columns = {{QStringLiteral("วัน เดือน ปี"), QStringLiteral("ครั้งที่")},
                                 {QStringLiteral("เงินสดหรือใบสำคัญ"), {}},
                                 {QStringLiteral("จำนวนเงิน"), {}},
                                 {QStringLiteral("คงค้าง"), {}},
                                 {QStringLiteral("ลายมือชื่อผู้รับ"), {}},
                                 {QStringLiteral("ใบรับเลขที่"), {}}},
                     .rows = {}};
    // The cells must follow the order of the column heads. The empty fifth cell holds the place of
    // the receiver's signature; without it the receipt number would slide under the wrong head.
    for (const RepaymentRow& row : rows)
        repayments.rows.push_back({row.date, row.kind, row.amount, row.outstanding, {}, row.receipt});
    d.tables.push_back(repayments);
    // The form's notes under the rows, after the last row's last check box.
    for (const char16_t* t :
         {u"หมายเหตุ  (1) ยื่นต่อผู้อำนวยการโรงเรียน หรือตำแหน่งอื่นใดที่ปฏิบัติงานเช่นเดียวกันแล้วแต่กรณี",
          u"(2) ให้ระบุชื่อส่วนราชการที่จ่ายเงินยืม", u"(3) ระบุวัตถุประสงค์ที่จะนำเงินยืมไปใช้จ่าย", u"(4) เสนอต่อผู้มีอำนาจอนุมัติ"})
        d.add(Text{kBack, backFlags.back(), QString::fromUtf16(t), {}});

    // --- buttons of the front pages
    d.add(dateButtons(dueDate, kPage1, {DateButton::Server}, kServerTip + u' '));
    d.add(dateButtons(borrowerDate, kPage1, {DateButton::Server}, kServerTip + u' '));
    d.add(copyDate(dueDate, kPage1, {borrowerDate, examinedDate, approvedDate, receivedDate}));
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(officeLineButtons(kPage1, office));
    // Although the button is on page 1, its list also reaches the three amounts on page 3, all
    // taken from the same sum of the case.
    d.add(valueDialogButton(kPage1, plan,
                            {{plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")},
                             {examined, rules::field("sum2")},
                             {approved, rules::field("sum2")},
                             {received, rules::field("sum2")}}));
    d.add(printAll(kPage1));
    d.add(personPicker("examiner_pick", kPage3, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       toExaminer));
    for (const BoxRef& day : {examinedDate, approvedDate, receivedDate})
        d.add(dateButtons(day, kPage3, {DateButton::Server}));

    // --- buttons of the back page
    for (const RepaymentRow& row : rows) {
        d.add(dateButtons(row.date, kBack, {DateButton::Server}, kServerTip + u' '));
        // Both boxes get the same source, the case amount. A partial repayment or a remaining
        // balance is not worked out from the other rows and has to be typed.
        for (const BoxRef& box : {row.amount, row.outstanding})
            d.add(fillButton((box + QStringLiteral("_receipt")).toLatin1().constData(), kBack,
                             QStringLiteral("ตรงกับ จำนวนเงิน ตามใบเสร็จ"), {{box, rules::caseAmount()}}));
    }
    // Two passes make two buttons: on = 1 sets all 25 flags to 1, on = 0 sets them all to 0. The
    // fills are built anew in each pass, as the value is part of every fill.
    for (int on = 1; on >= 0; --on) {
        std::vector<Fill> fills;
        for (const BoxRef& f : backFlags)
            fills.push_back({f, rules::number(on)});
        Button b = fillButton(on ? "back_print_all" : "back_print_none", kBack,
                              on ? QStringLiteral("พิมพ์ทุกรายการ") : QStringLiteral("ไม่พิมพ์ทุกรายการ"), fills,
                              Anchor(backTitle));
        b.caption = on ? QStringLiteral("พิมพ์") : QStringLiteral("ไม่พิมพ์");
        b.look.clear();
        d.add(b);
    }
    // The two buttons differ in target, caption and tip only. Both run storeAndPrint(), so even
    // the preview asks to store the rows first and does not appear unless they were stored.
    for (const auto& [id, caption, target] :
         {std::tuple{"back_preview", QStringLiteral("บันทึก / ภาพก่อนพิมพ์ / พิมพ์ F8"), PrintTarget::Preview},
          std::tuple{"back_print", QStringLiteral("บันทึก / พิมพ์ F9"), PrintTarget::Printer}}) {
        Button b;
        b.id = QString::fromLatin1(id);
        b.page = kBack;
        b.caption = caption;
        if (target == PrintTarget::Printer) b.tip = QStringLiteral("พิมพ์โดยไม่ต้องแสดงภาพก่อนพิมพ์");
        b.checks = true;
        // The rows are copied into the handler because it outlives build(). The list must
        // therefore be complete here; a row added to it later would not be stored by these
        // buttons.
        b.press = [rows, target](DocumentModel& m, const Button&) { return storeAndPrint(m, target, rows); };
        d.add(b);
    }
    Button paper;
    paper.id = QStringLiteral("back_paper");
    paper.page = kBack;
    paper.caption = QStringLiteral("ขนาดกระดาษ F7");
    paper.tip = QStringLiteral("วิธีตั้งศึกษาจาก วิธีใช้/การตั้งเครื่องพิมพ์");
    paper.press = [](DocumentModel&, const Button&) {
        askPaper(Paper::Portrait);
        return Outcome::Done;
    };
    d.add(paper);
    Button keep;
    keep.id = QStringLiteral("back_keep_settings");
    keep.page = kBack;
    keep.tip = QStringLiteral("เก็บค่าตั้งพิมพ์ไว้ใช้ครั้งต่อไป");
    keep.look = QStringLiteral("keep");
    // The flags are pushed in the order of backFlags, so position 0 is box 1 and position 24 is
    // box 25. Restoring, the stored digits and the print slot all count on this order. A failed
    // save gives Nothing instead of Done.
    keep.press = [backFlags](DocumentModel& m, const Button&) {
        PrintSettings s;
        for (const BoxRef& f : backFlags)
            s.flags.push_back(m.optionOf(f));
        return savePrintSettings(kBackSettings, s) ? Outcome::Done : Outcome::Nothing;
    };
    d.add(keep);
    Button restore;
    restore.id = QStringLiteral("back_restore_settings");
    restore.page = kBack;
    restore.tip = QStringLiteral("ให้ค่าตั้งพิมพ์ ตามที่เก็บไว้");
    restore.look = QStringLiteral("restore");
    // The number of flags is passed along so that the result can be indexed for every box; the
    // loop relies on getting at least that many. Any value other than 1 counts as off.
    restore.press = [backFlags](DocumentModel& m, const Button&) {
        const PrintSettings s = restorePrintSettings(kBackSettings, 0, int(backFlags.size()));
        for (size_t i = 0; i < backFlags.size(); ++i)
            m.set(backFlags[i], Decimal(s.flags[i] == 1 ? 1 : 0));
        return Outcome::Done;
    };
    d.add(restore);

    // --- link lists of page 1
    const QString memo = QStringLiteral("รายงานขอซื้อ");
    auto row = [](const QString& name, std::vector<std::pair<QString, Source>> columns,
                  std::vector<Fill> copies) {
        return LinkRow{.name = name, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // This list and planFills are each used twice, in their own link list and in link_all, so a
    // single link and the full one copy the same values.
    const std::vector<Fill> borrower = {{borrowerRank, responsibleRank()},
                                        {borrowerName, responsibleName()},
                                        {borrowerPos, responsiblePosition()}};
    const std::vector<Fill> planFills = {{plan, rules::sliceOf("krongkan_plan")},
                                         {project, rules::sliceOf("krongkan_project")},
                                         {clause, rules::sliceOf("plan_clause")}};
    // With the borrower's and the plan's fills appended below, link_all copies 14 values. The
    // number of days and the borrower's, examination, approval and receipt dates are not among
    // them and stay as the user left them.
    std::vector<Fill> all = {{addressee, rules::sliceOf("nob_addressee")},
                             {number, rules::field("nonote")},
                             {dueDate, rules::field("d_note")},
                             {year, rules::sliceOf("f3_1_year")},
                             {toExaminer, rules::sliceOf("nob_addressee")},
                             {examined, rules::field("sum2")},
                             {approved, rules::field("sum2")},
                             {received, rules::field("sum2")}};
    for (const auto* group : {&borrower, &planFills})
        all.insert(all.end(), group->begin(), group->end());
    d.links.push_back({QStringLiteral("link_all"), kPage1, {}, {row(kReceipt, {}, all)}});
    addMemoHeadLinks(d, kPage1, number, {}, addressee);
    d.links.push_back(
        {QStringLiteral("link_due"),
         kPage1,
         dueDate,
         {row(memo, {{QStringLiteral("d_tday"), memoDateText()}}, {{dueDate, rules::field("d_note")}})}});
    d.links.push_back({QStringLiteral("link_borrower"),
                       kPage1,
                       borrowerName,
                       {row(memo,
                            {{QStringLiteral("d_char30"), responsibleRank()},
                             {QStringLiteral("d_char60"), responsibleName()},
                             {QStringLiteral("d_char60_1"), responsiblePosition()}},
                            borrower)}});
    d.links.push_back({QStringLiteral("link_plan"),
                       kPage1,
                       plan,
                       {row(memo,
                            {{QStringLiteral("d_char70"), rules::sliceOf("krongkan_plan")},
                             {QStringLiteral("d_char70_1"), rules::sliceOf("krongkan_project")},
                             {QStringLiteral("d_char5"), rules::sliceOf("plan_clause")}},
                            planFills)}});
    d.links.push_back({QStringLiteral("link_year"),
                       kPage1,
                       year,
                       {row(memo, {{QStringLiteral("d_char5"), rules::sliceOf("f3_1_year")}},
                            {{year, rules::sliceOf("f3_1_year")}})}});
    d.links.push_back({QStringLiteral("link_examiner"),
                       kPage3,
                       toExaminer,
                       {row(memo, {{QStringLiteral("d_char70"), rules::sliceOf("nob_addressee")}},
                            {{toExaminer, rules::sliceOf("nob_addressee")}})}});
    // Each amount gets a list of its own, with the box reference in its id to keep the three ids
    // apart. All three offer the same sum, but copying it into one leaves the others alone.
    for (const BoxRef& box : {examined, approved, received})
        d.links.push_back({QStringLiteral("link_") + box,
                           kPage3,
                           box,
                           {row(memo, {{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                                {{box, rules::field("sum2")}})}});

    // --- element flags of the front pages: A1-A14 on page 1, A15-A21 on page 3
    for (const Anchor& a :
         std::vector<Anchor>{number, dueDate, addressee, borrowerRank, borrowerName, borrowerPos, office,
                             lender, plan, project, clause, year, days, borrowerDate})
        d.flag(kPage1, a);
    for (const Anchor& a : std::vector<Anchor>{toExaminer, examined, examinedDate, approved, approvedDate,
                                               received, receivedDate})
        d.flag(kPage3, a);

    // These twelve boxes are the stored part of the front pages. The borrower, office, lender,
    // plan and year boxes are left out because they are filled from the context or from other
    // values of the case, and the back page's rows because only their own buttons store them.
    for (const BoxRef& b : {addressee, number, dueDate, borrowerDate, days, toExaminer, examined,
                            examinedDate, approved, approvedDate, received, receivedDate})
        d.save.push_back(SaveItem::box(b));

    // The front pages keep their mode and VAT choice under this key, apart from the back page's 25
    // flags, so keeping one set does not touch the other.
    d.settings = {QStringLiteral("p_f3_6"), {print.mode, print.vat}};

    // The back page's print first (while it is shown), then the contract's sheet or a continuation.
    PrintPath back;
    back.id = QStringLiteral("repayments");
    back.when = [](const DocumentModel& m) { return m.page() == kBack; };
    back.layouts = {QStringLiteral("re3_6b")};
    back.lock = false;
    // Slot 6 receives one digit for each check box, in the order of backFlags: with only boxes 1
    // and 13 ticked, the first and the thirteenth of the 25 digits are 1. The digits come from the
    // boxes on the form and not from the kept settings, so a tick counts for this print even if it
    // was never kept.
    back.values = {{6, Ph::Before, [backFlags](const Context& c) {
                        QString digits;
                        for (const BoxRef& f : backFlags)
                            digits += c.form.optionOf(f) == 1 ? u'1' : u'0';
                        return db::Value(digits);
                    }}};
    d.prints = {back};
    // Slot 11 takes rank and name joined, while 42 and 43 take them singly, so all three must
    // refer to the same pair of boxes. The five dates are named by slice and fetched in the
    // UnderLock phase; the other slots listed here read the form's boxes in the Before phase.
    const std::vector<PrintPath> front =
        sheetPrints("re3_6", print, kSheetLimit, 5, number, dueDate,
                    {{11, Ph::Before, rankAndName(borrowerRank, borrowerName)},
                     {12, Ph::Before, rules::trimmedBox(borrowerPos)},
                     {42, Ph::Before, rules::trimmedBox(borrowerRank)},
                     {43, Ph::Before, rules::trimmedBox(borrowerName)},
                     {17, Ph::Before, rules::trimmedBox(office)},
                     {18, Ph::Before, rules::trimmedBox(lender)},
                     {20, Ph::Before, rules::trimmedBox(plan)},
                     {21, Ph::Before, rules::trimmedBox(project)},
                     {29, Ph::Before, rules::trimmedBox(clause)},
                     {35, Ph::Before, rules::trimmedBox(year)},
                     {36, Ph::UnderLock, dayTextOfSlice("f3_6_borrower_date")},
                     {37, Ph::UnderLock, dayTextOfSlice("f3_6_examined_date")},
                     {38, Ph::UnderLock, dayTextOfSlice("f3_6_approved_date")},
                     {39, Ph::UnderLock, dayTextOfSlice("f3_6_received_date")},
                     {41, Ph::UnderLock, dayTextOfSlice("f3_6_due_date")}});
    d.prints.insert(d.prints.end(), front.begin(), front.end());
    return d;
}

} // namespace

// The definition is built on the first call, and every later call returns the same object. Nothing
// belonging to one case may be stored in it, since all cases share it.
const DocumentDef& f3_6() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::advances
