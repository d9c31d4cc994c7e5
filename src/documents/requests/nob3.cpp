// The request memo up to 5,000 baht, purchase or hire by the case's kind: one inspector, the item
// lines printed on its first page (or a line pointing to the attachment), the approval on its second.
#include "cases/codes.h"
#include "core/printchoices.h"
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

namespace mrv::documents::requests {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// The values are positions in d.pages, counted from 0, so a page added or moved in build() must
// have its number changed here too.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// Decides which set of totals the first page prints: the total7 fields when the case's VAT mode is
// "inside", the plain total fields otherwise.
bool inside(const Context& c) {
    return c.row.kidpasee() == cases::kVatInside;
}

// Strictly more than kInlineLines: 13 lines give false, 14 give true, and a model without a row
// gives false. The third print choice, the page count and its unit word all ask this one function,
// so they come and go together.
bool moreThanInline(const DocumentModel& m) {
    return m.row() && m.row()->orderline() > kInlineLines;
}

// Boxes are added first, because the buttons, links, texts, flags, save list and print paths that
// follow refer to them through the refs d.add returns. The lambdas kept in the definition run
// after this function has ended, so they capture refs by value; only helpers used up inside
// build() may hold d by reference.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2nob3");
    d.title = QStringLiteral("รายงานขอซื้อ ไม่เกิน 5,000 บาท");
    d.hireTitle = QStringLiteral("รายงานขอจ้าง ไม่เกิน 5,000 บาท");
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 2 F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1: the memo body, its line list and items 1 to 5
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef nonote = d.add(text("nonote", kPage1, B::field("nonote"), QStringLiteral("ที่")));
    const BoxRef noteDate = d.add(date("d_note", kPage1, B::field("d_note"), QStringLiteral("วันที่")));
    // Falls back on the address table's admin2, the field directorPosition also gives as its first
    // line when padmin1 is 1.
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("nob_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // Not typed by hand: the department picker further down is the button that fills this box.
    Box namepartBox = text("namepart", kPage1, B::field("namepart"), QStringLiteral("ด้วย"));
    namepartBox.readOnly = true;
    const BoxRef namepart = d.add(namepartBox);
    // A label worded by the case's kind: the hire wording has จ้าง where the purchase's has ซื้อ.
    const auto wordedByKind = [&d](Box b) {
        // replace() works in place, so it runs on a copy and the purchase label survives. "1.
        // เหตุผลและความจำเป็นที่ต้องซื้อ" gives "1. เหตุผลและความจำเป็นที่ต้องจ้าง"; a label
        // without the word would come out the same for both kinds.
        b.hireLabel = QString(b.label).replace(QStringLiteral("ซื้อ"), QStringLiteral("จ้าง"));
        return d.add(b);
    };
    const BoxRef story =
        wordedByKind(text("story", kPage1, B::field("story"), QStringLiteral("มีความประสงค์จะซื้อ")));
    const BoxRef cause =
        wordedByKind(text("cause", kPage1, B::field("cause"), QStringLiteral("1. เหตุผลและความจำเป็นที่ต้องซื้อ")));
    const BoxRef ksum2 = wordedByKind(
        money("ksum2", kPage1, B::field("ksum2"), QStringLiteral("3. ราคากลางของพัสดุที่จะซื้อเป็นเงิน")));
    const BoxRef sum2 =
        wordedByKind(money("sum2", kPage1, B::field("sum2"), QStringLiteral("4. วงเงินที่จะขอซื้อครั้งนี้")));
    const BoxRef project =
        d.add(text("project", kPage1, B::slice("krongkan_project"), QStringLiteral("บาท  จากโครงการ")));
    const BoxRef budgetSource = d.add(
        text("budget_source", kPage1, B::slice("nob3_budget_source"), QStringLiteral("งบประมาณสนับสนุนจาก")));
    const BoxRef transferNo =
        d.add(text("transfer_no", kPage1, B::slice("nob3_transfer_number"), QStringLiteral("เงินโอนครั้งที่")));
    Box daysBox = number("w_day", kPage1, B::field("w_day"),
                         QStringLiteral("กำหนดเวลาการส่งมอบงานหรือให้งานแล้วเสร็จภายใน"));
    // One string serves both as the box's tip and as the text beside the box, so the two cannot
    // drift apart.
    const QString daysNote = QStringLiteral("(หากแก้ไขจะ Link ไปรายงานอื่นๆ ตามหมายเหตุ หน้าบันทึก/พิมพ์)");
    daysBox.tip = daysNote;
    const BoxRef days = d.add(daysBox);

    // --- page 2: the inspector, the signers
    const BoxRef inspRank = d.add(rank("insp1_rank", kPage2, B::slice("inspector1_rank")));
    const BoxRef inspName =
        d.add(text("insp1_name", kPage2, B::slice("inspector1_name"), QStringLiteral("ผู้ตรวจรับพัสดุ")));
    const BoxRef inspPos =
        d.add(text("insp1_pos", kPage2, B::slice("inspector1_pos"), QStringLiteral("ตำแหน่ง")));
    // This block gets no date, unlike the four that addSignatures makes, so the date-copying
    // button further down has no inspector date to fill.
    d.signers.push_back({.id = QStringLiteral("inspector1"),
                         .page = kPage2,
                         .caption = QStringLiteral("ผู้ตรวจรับพัสดุ"),
                         .rank = inspRank,
                         .name = inspName,
                         .position = inspPos});
    // The returned refs are used all the way down, by the date buttons, pickers, text anchors,
    // flags and save list. bracketed is left at its default, false, so ranks and names get no
    // brackets.
    const Signatures sig = addSignatures(d, kPage2,
                                         {.officer = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                                          .head = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                                          .extra = QStringLiteral("เห็นชอบ"),
                                          .director = QStringLiteral("อนุมัติ"),
                                          .officerLabel = QStringLiteral("เจ้าหน้าที่"),
                                          .headLabel = QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                                          .extraLabel = QStringLiteral("เห็นชอบ"),
                                          .directorLabel = QStringLiteral("อนุมัติ")});
    // With false no rank box is made and req.rank stays empty; requisitionerParts then leaves the
    // rank out of a pick, and the save list names only id, name and position.
    const Requisitioner req = addRequisitioner(d, kPage2, false);

    // --- page 3: save and print
    // The print choice is this page's "พิมพ์แบบ": the mode keeps the heading's words.
    Box modeBox = printModeBox(kPage3);
    modeBox.label = kPrintModeHeading;
    const BoxRef mode = d.add(modeBox);
    const BoxRef emblem = d.add(emblemBox(kPage3));
    Box choiceBox = optionBox(
        "print_choice", kPage3, QStringLiteral("พิมพ์แบบ"),
        {QStringLiteral("พิมพ์หน้าแรก ^M"), QStringLiteral("พิมพ์หน้าสอง ^N"), QStringLiteral("พิมพ์ใบต่อรายการ ^O")},
        1);
    // Only the third choice is refused, and only while the lines fit the first page.
    choiceBox.refusedTip = QStringLiteral("เลือกไม่ได้ เพราะไม่มีใบต่อ");
    // The numbers are those optionIs tests in the three print paths, in the order of the captions
    // above, so a choice added or moved must change in all three places. A 13-line case gets {1,
    // 2}, a 14-line case {1, 2, 3}.
    choiceBox.choices = [](const DocumentModel& m) {
        return moreThanInline(m) ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2};
    };
    const BoxRef choice = d.add(choiceBox);
    const BoxRef vat = d.add(checkBox("vat_box", kPage3, QStringLiteral("พิมพ์ภาษีมูลค่าเพิ่ม"), 1));
    // Bound to no field: the figure is worked out from the row's line count, 20 lines to a page.
    // 14 lines give int(13 / 20) + 1 = 1 page, 21 lines give int(20 / 20) + 1 = 2.
    Box pagesBox =
        printedOnly(number("pages", kPage3, B::none(), QStringLiteral("ใบต่อพัสดุมีทั้งหมด")),
                    [](const Context& c) { return db::Value(Decimal(attachmentPages(c.row.orderline()))); });
    pagesBox.width = 3;
    pagesBox.readOnly = true;
    pagesBox.shown = moreThanInline;
    const BoxRef pages = d.add(pagesBox);

    // --- buttons
    d.add(
        dateButtons(noteDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // The targets are the four dates addSignatures made; a signature date added there must be
    // listed here as well if it is to follow the memo's date.
    d.add(copyDate(noteDate, kPage1, {sig.officerDate, sig.headDate, sig.extraDate, sig.directorDate}));
    d.add(officeLineButtons(kPage1, office));
    // The rank and name slots are left empty and the addressee box is passed as the position, so a
    // pick brings in the person's position and not the name.
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    // Only the department's name: this memo leaves the case's department number alone.
    Button dept = personPicker("department", kPage1, kinds::department(), {}, QStringLiteral("เลือกหน่วยงาน"),
                               namepart, {}, {});
    dept.key = QStringLiteral("F9");
    dept.checks = false;
    d.add(dept);
    // Joins the two address fields with one space, each trimmed first so that stored padding does
    // not end up in the middle of the text.
    d.add(fillButton("budget_source_address", kPage1, QStringLiteral("ตรงกับสังกัดที่อยู่"),
                     {{budgetSource, [](const Context& c) {
                           return db::Value(c.address("sangkad2").toText().trimmed() + u' ' +
                                            c.address("sangkad3").toText().trimmed());
                       }}}));
    // The receipt links below take their amounts from the same two sources, so dialog and links
    // offer equal figures for ksum2 and sum2.
    d.add(valueDialogButton(kPage1, sum2, {{ksum2, rules::referenceAmount()}, {sum2, rules::caseAmount()}}));
    d.add(printAll(kPage1));

    Button pick = personPicker("insp1_pick", kPage2, kinds::committee(), QStringLiteral("ผู้ตรวจรับพัสดุ F7"),
                               QStringLiteral("เลือกจากบุคลากร ประธาน/กรรมการ"), inspRank, inspName, inspPos);
    // Only this inspector picker carries the requisitioner along, setting the hidden id, name and
    // position in the same pick. The two pickers after it leave the requisitioner as it was.
    pick.alsoSets = requisitionerParts(req);
    d.add(pick);
    d.add(personPicker("insp1_dept_officer", kPage2, kinds::departmentOfficer(), {},
                       QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), inspRank, inspName, inspPos));
    d.add(personPicker("insp1_dept_head", kPage2, kinds::departmentHead(), {},
                       QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), inspRank, inspName, inspPos));
    d.add(signatureButtons(kPage2, sig));
    d.add(printButtons(kPage3));
    d.add(viewer());

    // --- link lists: the receipt
    auto receipt = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        return LinkRow{.name = kReceipt, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // The column shows text, so the date goes through shownDate. The copies use field("daybj")
    // instead, because the box has to receive the date itself.
    const Source receiptDate = rules::shownDate("daybj");
    // The first three entries each hang on one box and copy one value. The last has no box and no
    // columns, and its copies repeat those of the other three, so a source changed there must be
    // changed in link_all too.
    d.links = {
        {QStringLiteral("link_date"),
         kPage1,
         noteDate,
         {receipt({{QStringLiteral("d_tday"), receiptDate}}, {{noteDate, rules::field("daybj")}})}},
        {QStringLiteral("link_ksum2"),
         kPage1,
         ksum2,
         {receipt({{QStringLiteral("d_num14_2"), rules::referenceAmount()}},
                  {{ksum2, rules::referenceAmount()}})}},
        {QStringLiteral("link_sum2"),
         kPage1,
         sum2,
         {receipt({{QStringLiteral("d_num14_2"), rules::caseAmount()}}, {{sum2, rules::caseAmount()}})}},
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {receipt({}, {{noteDate, rules::field("daybj")},
                       {ksum2, rules::referenceAmount()},
                       {sum2, rules::caseAmount()}})}},
    };

    // --- fixed wording: what the print has besides the boxes, by the case's kind
    const auto byKind = [](const QString& before, const QString& after = {}) {
        // The purchase wording comes first and the hire wording second, the order Text takes them
        // in. "เรื่อง รายงานขอ" with no ending gives "เรื่อง รายงานขอซื้อ" and "เรื่อง
        // รายงานขอจ้าง".
        return std::pair{before + QStringLiteral("ซื้อ") + after, before + QStringLiteral("จ้าง") + after};
    };
    const auto [subjectBuy, subjectHire] = byKind(QStringLiteral("เรื่อง รายงานขอ"));
    d.add(Text{kPage1, noteDate, subjectBuy, subjectHire});
    // The hire wording is left empty where the words do not depend on the case's kind.
    d.add(Text{kPage1, story, QStringLiteral("รายละเอียดดังนี้"), {}});
    const auto paragraph = [](const QString& buy) {
        // The word goes in twice, after "เห็นควร" and after the last "ขอ". The pieces between join
        // into one literal with no break, so the spaces at their ends count. The purchase
        // paragraph ends "จึงขอรายงานขอซื้อ  ดังนี้".
        return QStringLiteral("งานพัสดุได้ตรวจสอบแล้วเห็นควร") + buy +
               QStringLiteral(
                   "ตามเสนอ  และเพื่อให้เป็นไปตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  "
                   "มาตรา 56 วรรคหนึ่ง (2) (ข)  และระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ "
                   "พ.ศ. 2560  ข้อ 22  ข้อ 79  ข้อ 25(5)  และกฎกระทรวงกำหนดวงเงินการจัดซื้อจัดจ้างพัสดุโดยวิธีเฉพาะเจาะจง "
                   " "
                   "วงเงินการจัดซื้อจัดจ้างที่ไม่ทำข้อตกลงเป็นหนังสือ  และวงเงินการจัดซื้อจัดจ้างในการแต่งตั้งผู้ตรวจรับพัสดุ "
                   "พ.ศ. 2560  ข้อ 1  และข้อ 5  จึงขอรายงานขอ") +
               buy + QStringLiteral("  ดังนี้");
    };
    // The texts given a name at the end are the ones whose refs are kept, because the element
    // flags below are set beside them.
    const TextRef preamble = d.add(Text{kPage1, story, paragraph(QStringLiteral("ซื้อ")),
                                        paragraph(QStringLiteral("จ้าง")), QStringLiteral("preamble")});
    const TextRef lines = d.add(Text{kPage1, cause, QStringLiteral("2. รายละเอียดของที่จะซื้อ"),
                                     QStringLiteral("2. รายละเอียดของที่จะจ้าง"), QStringLiteral("lines")});
    d.add(Text{kPage1, cause, QStringLiteral("(คลิกที่ปุ่มคำสั่ง รายการ F5 เพื่อแสดง)"), {}});
    d.add(Text{kPage1, ksum2, QStringLiteral("บาท"), {}});
    d.add(Text{kPage1, transferNo, QStringLiteral("5. กำหนดเวลาที่ต้องการใช้พัสดุนั้น  หรือให้งานนั้นแล้วเสร็จ"), {}});
    const auto [daysBuy, daysHire] = byKind(QStringLiteral("วัน  นับถัดจากวันที่สั่ง"));
    d.add(Text{kPage1, days, daysBuy, daysHire});
    d.add(Text{kPage1, days, daysNote, {}});
    const auto item6 = [](const QString& buy) {
        // The word goes in three times, which byKind, with its single gap, cannot do.
        return QStringLiteral("6. ") + buy + QStringLiteral("โดยวิธีเฉพาะเจาะจง  เนื่องจาก  การจัด") + buy +
               QStringLiteral("พัสดุที่มีการผลิต  จำหน่าย  ก่อสร้าง  หรือให้บริการทั่วไป  และมีวงเงินในการจัด") + buy +
               QStringLiteral("ครั้งหนึ่งไม่เกินวงเงินตามที่กำหนดในกฏของกระทรวง");
    };
    const TextRef items68 = d.add(Text{
        kPage2, {}, item6(QStringLiteral("ซื้อ")), item6(QStringLiteral("จ้าง")), QStringLiteral("items_6_8")});
    d.add(Text{kPage2,
               {},
               QStringLiteral("7. หลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  การพิจารณาคัดเลือกข้อเสนอโดยใช้เกณฑ์ราคา"),
               {}});
    d.add(Text{kPage2, {}, QStringLiteral("8. การขออนุมัติแต่งตั้งคณะกรรมการต่างๆ"), {}});
    d.add(Text{kPage2,
               inspPos,
               QStringLiteral("อำนาจและหน้าที่  ทำการตรวจรับพัสดุให้เป็นไปตามเงื่อนไขของสัญญาหรือข้อตกลงนั้น"),
               {}});
    const TextRef closing = d.add(Text{kPage2,
                                       sig.headName,
                                       QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา หากเห็นชอบขอได้โปรด"),
                                       {},
                                       QStringLiteral("closing")});
    // Both sentences are written out because the word occurs twice in each and byKind fills one
    // gap only. A change to one wording has to be repeated in the other by hand.
    const auto [approveBuy, approveHire] =
        std::pair{QStringLiteral("1. อนุมัติให้ดำเนินการจัดซื้อโดยวิธีเฉพาะเจาะจงตามรายละเอียดในรายงานขอซื้อข้างต้น"),
                  QStringLiteral("1. อนุมัติให้ดำเนินการจัดจ้างโดยวิธีเฉพาะเจาะจงตามรายละเอียดในรายงานขอจ้างข้างต้น")};
    const TextRef approvals =
        d.add(Text{kPage2, sig.headName, approveBuy, approveHire, QStringLiteral("approvals")});
    d.add(Text{kPage2, sig.headName, QStringLiteral("2. ใช้บันทึกข้อความนี้แทนคำสั่งแต่งตั้งผู้ตรวจรับพัสดุ ดังแนบ"), {}});
    d.add(Text{kPage3, choice, QStringLiteral("พิมพ์"), {}}); // the VAT box's group
    // Shares the page box's condition, so the unit word does not stand there without its number.
    d.add(Text{kPage3, pages, QStringLiteral("หน้า"), {}, {}, moreThanInline});
    d.add(Text{kPage3, {}, QStringLiteral("หมายเหตุ"), {}});
    // The 13 is typed into the sentence, so a change of kInlineLines has to be made here by hand.
    d.add(
        Text{kPage3, {}, QStringLiteral("1. หากรายการซื้อ/จ้าง ไม่เกิน 13 รายการ จะไม่มีพิมพ์ใบต่อพัสดุที่จะซื้อ/จ้าง"), {}});
    const auto note = [](const QString& buy) {
        // Tells the user what a changed day count does to the later documents, so keep it in step
        // with the dates dueDateCascade writes.
        return QStringLiteral("2. หากแก้ไขข้อ  5.กำหนดเวลาการส่งมอบงานหรือให้งานแล้วเสร็จภายใน ... วัน จะทำให้  "
                              "1) รายงานผลการพิจารณาและอนุมัติสั่ง") +
               buy + QStringLiteral(" ตรงกำหนดเวลาการส่งมอบ ... เปลี่ยนตาม  2) ใบสั่ง") + buy +
               QStringLiteral(
                   " ตรงกำหนดส่งมอบภายใน ... วัน เปลี่ยนตาม  3) ใบตรวจรับพัสดุ ตรงครบกำหนดส่งมอบวันที่ ... "
                   "เปลี่ยนตาม  4) ทราบผลและอนุมัติเบิกจ่าย ตรงบัดนี้... ได้ส่งมอบพัสดุแล้ว ... ลงวันที่ ... เปลี่ยนตาม");
    };
    d.add(Text{kPage3, {}, note(QStringLiteral("ซื้อ")), note(QStringLiteral("จ้าง"))});

    // --- element flags: the first page's elements, then the second's
    for (const Anchor& beside :
         std::vector<Anchor>{office, nonote, noteDate, addressee, namepart, story, preamble, cause, lines,
                             ksum2, sum2, project, budgetSource, days})
        d.flag(kPage1, beside);
    for (const Anchor& beside :
         std::vector<Anchor>{inspName, items68, sig.officerName, sig.headName, closing, approvals,
                             sig.extraName, sig.extraPosition, sig.director.name, sig.directorDate})
        d.flag(kPage2, beside);

    // --- the save
    for (const BoxRef& b : {nonote, noteDate, addressee, namepart, story, cause, ksum2, sum2, project,
                            budgetSource, transferNo})
        d.save.push_back(SaveItem::box(b));
    // Compares the days box with the stored w_day and writes nothing when they agree. A new figure
    // also moves the due dates, counted from the memo date in the form.
    d.save.push_back(SaveItem::named(QStringLiteral("due-date cascade"),
                                     rules::dueDateCascade(days, noteDate), {days}, rules::kCascadeWrites));
    // No box stands behind this value: 1 is written whatever the form holds.
    d.save.push_back(SaveItem::fixed("typekamkan", Decimal(1)));
    for (const BoxRef& b : {sig.officerName,
                            sig.headName,
                            inspName,
                            inspPos,
                            sig.officerRank,
                            sig.headRank,
                            sig.extraRank,
                            sig.director.rank,
                            inspRank,
                            sig.officerDate,
                            sig.headDate,
                            sig.directorDate,
                            sig.director.name,
                            sig.director.pos1,
                            sig.director.pos2,
                            sig.extraName,
                            sig.extraPosition,
                            sig.extraDate,
                            req.id,
                            req.name,
                            req.position})
        d.save.push_back(SaveItem::box(b));
    // The count has no stored field to be read back from, so it is worked out again from the row.
    // The formula is the one in the box's own source above; change both together.
    d.afterSave = {
        {pages, [](const Context& c) { return db::Value(Decimal(attachmentPages(c.row.orderline()))); }}};

    d.settings = {QStringLiteral("p_nob3"), {mode, emblem, vat}};

    // --- the prints: the first page, the second, or the attachments' question
    const auto vatBox = [vat](const Context& c) { return c.form.optionOf(vat) == 1; };
    // The first page's totals: by the VAT box and the case's own VAT mode.
    const auto total = [vatBox](const char* insideField, const char* onTopField, bool split) -> Source {
        // The source keeps the bare char pointers, so callers must pass string literals. With
        // split, a cleared VAT box gives 0 whatever the case holds; without split the box plays no
        // part and only inside() picks the field.
        return [=](const Context& c) {
            if (split && !vatBox(c)) return db::Value(Decimal(0));
            return c.field(inside(c) ? insideField : onTopField);
        };
    };
    PrintPath first;
    first.id = QStringLiteral("first_page");
    first.when = rules::optionIs(choice, {1});
    first.layouts = {QStringLiteral("re2nob31")};
    first.table = QStringLiteral("prtemp1");
    // The line list is written to prtemp1 while the lock is held, and the totals marked UnderLock
    // belong to that same phase.
    first.buffer = Buffer{.underLock = fillNob3Lines};
    // Slot numbers have meaning only within one path: 23 carries the VAT box here but the words of
    // ksum2 on the second page, so the two lists cannot be merged.
    first.values = {
        {5, Ph::Before, rules::printMode(mode)},
        {6, Ph::Before, rules::flags()},
        {13, Ph::Before, rules::number(1)},
        {7, Ph::Before, rules::trimmedBox(office)},
        {10, Ph::Before, rules::emblem(emblem)},
        {23, Ph::UnderLock, [vatBox](const Context& c) { return db::Value(Decimal(vatBox(c) ? 1 : 0)); }},
        {14, Ph::UnderLock, total("total7sum", "totalsum", false)},
        {15, Ph::UnderLock,
         [](const Context& c) {
             // Picks the same field as slot 14 and likewise ignores the VAT box, so the total in
             // figures and the total in words agree whether or not VAT is printed.
             const Decimal amount = c.field(inside(c) ? "total7sum" : "totalsum").toNumber();
             return db::Value(u'(' + tmon(amount).trimmed() + u')');
         }},
        {25, Ph::UnderLock, total("total7", "total", true)},
        {24, Ph::UnderLock, total("total7vat", "totalvat", true)},
        {27, Ph::UnderLock,
         [vatBox](const Context& c) {
             // An empty text keeps the remark off the page when the VAT box is cleared; otherwise
             // its wording follows the same inside() test as the totals.
             if (!vatBox(c)) return db::Value(QString());
             return db::Value(inside(c) ? QStringLiteral("(ราคารวมภาษี)") : QStringLiteral("(ราคาไม่รวมภาษี)"));
         }},
    };
    PrintPath second;
    second.id = QStringLiteral("second_page");
    second.when = rules::optionIs(choice, {2});
    second.layouts = {QStringLiteral("re2nob32")};
    // This path names no table and no buffer, so it has nothing to lock and its values are all
    // worked out in the Before phase.
    second.lock = false;
    // ksum2 and sum2 are read from the stored fields, not from the boxes, and each goes out twice,
    // as figures and as words.
    second.values = {
        {5, Ph::Before, rules::printMode(mode)},      {6, Ph::Before, rules::flags()},
        {22, Ph::Before, rules::amountText("ksum2")}, {23, Ph::Before, rules::words("ksum2")},
        {24, Ph::Before, rules::amountText("sum2")},  {25, Ph::Before, rules::words("sum2")},
    };
    PrintPath attachment;
    attachment.id = QStringLiteral("attachment");
    attachment.when = rules::optionIs(choice, {3});
    // Runs in place of a print, which is why this path has no layouts. The question may open f2bj1
    // or f2bj2; the Outcome it returns is dropped here.
    attachment.instead = [](DocumentModel& m) { askAttachments(m); };
    d.prints = {first, second, attachment};
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so callers share one object.
// declarations() is a list of pointers to such definitions, which need an address that stays put.
const DocumentDef& f2nob3() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::requests
