// The inspection report of type 3, one form for a purchase and a hire (worded by the case): the single
// inspector's report on what was delivered and inspected, then the supplies staff's note proposing
// the payment, with the payee, the amounts of the value dialog and four dated signatures.
#include "core/thaitext.h"
#include "documents/citeddate.h"
#include "documents/inspections/frame.h"
#include "documents/model.h"
#include "documents/rules.h"

namespace mrv::documents::inspections {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// Anything that is not text, a missing value or a number for instance, comes back as a null
// string, so a caller testing isEmpty() treats it the same as a text of spaces.
QString trimmed(const db::Value& v) {
    return v.isText() ? v.toText().trimmed() : QString();
}

// A value that is not a date yields an invalid QDate. Test isValid() before using the result, as
// the endorser's date fill does.
QDate dateIn(const db::Value& v) {
    return v.isDate() ? v.toDate() : QDate();
}

// The signer's value of a document, or the default while the document names nobody (a field).
Source unlessBlankField(const char* nameField, Source stored, Source fallback) {
    // The test runs each time the source is evaluated, so a name stored later is picked up. The
    // lambda keeps the bare nameField pointer, so pass a string literal or something else that
    // outlives the definition. A field holding only spaces counts as blank and gives the fallback.
    return [=](const Context& c) { return trimmed(c.field(nameField)).isEmpty() ? fallback(c) : stored(c); };
}

// Assembles the whole definition in dependency order: a box has to be added before its BoxRef can
// anchor a text, a signer, a button, a link list or a save item. No case is at hand here, so
// whatever depends on one is wrapped in a Source that receives the Context later.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2rub3");
    // The titles come in pairs, purchase wording first and hire wording second. Change both
    // together.
    d.title = QStringLiteral("ใบตรวจรับการจัดซื้อ แบบที่ 3");
    d.hireTitle = QStringLiteral("ใบตรวจรับการจัดจ้าง แบบที่ 3");
    d.pageTitle = QStringLiteral("พิมพ์ใบตรวจรับการจัดซื้อ แบบที่ 3");
    d.hirePageTitle = QStringLiteral("พิมพ์ใบตรวจรับการจัดจ้าง แบบที่ 3");
    addPages(d);
    // Shared by the place of writing and the receiver of the goods, so the two boxes show the same
    // school.
    const Source school = [](const Context& c) { return db::Value(c.school()); };
    // The default of the dates signed on this form. The signer helper and the endorser's date fill
    // below capture their own copies, since the fill runs after this function has returned.
    const Source server = rules::serverDate();

    // --- page 1: the inspector's report
    d.add(Text{kPage1, {}, QStringLiteral("ใบตรวจรับการจัดซื้อ"), QStringLiteral("ใบตรวจรับการจัดจ้าง")});
    d.add(caseIdBox(kPage1));
    const ReportNumber reportNo = addReportNumber(d);
    // The shownOnly boxes take their value from a source and have no binding, which is why none of
    // them appears in the save list near the end.
    const BoxRef place = d.add(shownOnly("place", kPage1, 200, QStringLiteral("เขียนที่"), school));
    const BoxRef reportDate = addDate(d, "dayrub1", kPage1, "dayrub1", QStringLiteral("วันที่"));
    // Comes from the same field "ran" as the default of the payee's name on page 2, but that one
    // is bound to a slice and saved, so the two can come to differ.
    const BoxRef seller = d.add(shownOnly("seller", kPage1, 200, QStringLiteral("ด้วย"), rules::field("ran")));
    // The items delivered: the case's numbered lines until a count is stored.
    Box countBox = number("order1", kPage1, B::field("order1"), QStringLiteral("ได้ส่งมอบพัสดุ/บริการ  จำนวน"),
                          rules::field("order"));
    // Box properties are set on the local before it goes to d.add, because what comes back is a
    // BoxRef and not the box.
    countBox.width = 5;
    const BoxRef count = d.add(countBox);
    Box requestDateBox =
        shownOnly("request_date", kPage1, kCitedDateWidth, QStringLiteral("รายการ  ตามรายงานขอซื้อ  ลงวันที่"),
                  [](const Context& c) { return db::Value(citedDateText(c.row.date("d_note"))); });
    // Replaces the label for a hire; the date itself is the request's d_note in both cases.
    requestDateBox.hireLabel = QStringLiteral("รายการ  ตามรายงานขอจ้าง  ลงวันที่");
    requestDateBox.whole = true; // the date whole, its month name and year in sight
    const BoxRef requestDate = d.add(requestDateBox);
    const BoxRef deliveredTo =
        d.add(shownOnly("delivered_to", kPage1, 200, QStringLiteral("ไว้ให้แก่"), school));
    // The tick in the brackets of the arrangement the request memo stored.
    Box marks = shownOnly("inspected_by", kPage1, 80, QStringLiteral("เพื่อให้"), [](const Context& c) {
        // Only the value 2 moves the tick to the committee. Any other number, 1 for example, ticks
        // the single inspector, so exactly one bracket carries the mark.
        const bool committee = c.row.number("typekamkan") == Decimal(2);
        return db::Value(committee ? QStringLiteral("(    ) ผู้ตรวจรับพัสดุ   ( / ) คณะกรรมการตรวจรับพัสดุ")
                                   : QStringLiteral("( / ) ผู้ตรวจรับพัสดุ   (    ) คณะกรรมการตรวจรับพัสดุ"));
    });
    marks.readOnly = true;
    const BoxRef inspectedBy = d.add(marks);
    d.add(Text{kPage1, inspectedBy, QStringLiteral("ทำการตรวจรับแล้วปรากฏผลเป็นดังนี้"), {}});
    const BoxRef due = addDueDate(d, kPage1, QStringLiteral("1. ครบกำหนด  วันที่"));
    const BoxRef delivery = addDate(d, "daykrob", kPage1, "daykrob", QStringLiteral("2. ส่งมอบ  วันที่"));
    // The default is composed from the row by invoiceNumber, the same call the link list and the
    // whole-report list use, so they offer the same text.
    const BoxRef invoice =
        d.add(text("invoice_number", kPage1, B::slice("rub3_invoice_number"),
                   QStringLiteral("3. ได้ตรวจรับพัสดุ/บริการ  ตามใบแจ้งหนี้/ใบส่งมอบงาน/ใบส่งของ/ใบกำกับภาษี  เลขที่"),
                   [](const Context& c) { return db::Value(invoiceNumber(c.row)); }));
    Box invoiceDateBox = date("invoice_date", kPage1, B::slice("rub3_invoice_date"), QStringLiteral("วันที่ "));
    // The helper call above gives this box no default, so the source is attached here before the
    // box is added.
    invoiceDateBox.source = server;
    const BoxRef invoiceDate = d.add(invoiceDateBox);
    const BoxRef completed = addDate(d, "daypasadu2", kPage1, "daypasadu2",
                                     QStringLiteral("4. ให้ถือว่าพัสดุ/บริการ  ถูกต้องครบถ้วน  ตั้งแต่วันที่"));
    // Item 5 is a text with no box to hold an answer. Its id and the TextRef are kept because the
    // flag list below needs something to sit beside.
    const TextRef expert = d.add(Text{kPage1,
                                      completed,
                                      QStringLiteral("5. ได้เชิญผู้ชำนาญการหรือผู้ทรงคุณวุฒิมาปรึกษาด้วย  คือ"),
                                      {},
                                      QStringLiteral("item5")});
    // Neither the rank nor the name has a default: nobody is proposed as receiver, and the three
    // pickers further down fill the pair.
    const BoxRef receiverRank = d.add(rank("receiver_rank", kPage1, B::slice("rub3_receiver_rank")));
    const BoxRef receiverName = d.add(text("receiver_name", kPage1, B::slice("rub3_receiver_name"), {}));
    // This signer has no date and is told apart by its id at the end of the function, where it is
    // left without brackets. Renaming "receiver" here means changing that comparison too.
    d.signers.push_back({.id = QStringLiteral("receiver"),
                         .page = kPage1,
                         .caption = QStringLiteral("6. ได้มอบพัสดุไว้ต่อเจ้าหน้าที่"),
                         .rank = receiverRank,
                         .name = receiverName});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("rub_addressee"),
                                        QStringLiteral("จึงขอรายงานต่อ"), rules::address("admin2")));
    d.add(Text{kPage1, addressee, QStringLiteral("เพื่อโปรดทราบผลการตรวจรับตามนัยข้อ 175"), {}});
    d.add(Text{kPage1,
               addressee,
               QStringLiteral("แห่งระเบียบกระทรวงการคลัง  ว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ  พ.ศ. 2560"),
               {}});
    // The inspector belongs to an earlier document: with B::none() there is nothing to store here,
    // and the value is read from the inspector1 slices. Do not add these boxes to the save list.
    Box inspectorRank =
        printedOnly(rank("inspector_rank", kPage1, B::none()), rules::sliceOf("inspector1_rank"));
    inspectorRank.width = 30;
    Box inspectorNameBox =
        printedOnly(text("inspector_name", kPage1, B::none(), {}), rules::sliceOf("inspector1_name"));
    inspectorNameBox.width = 60;
    inspectorNameBox.tip = QStringLiteral("Link จากรายงานขอซื้อ / ขอจ้าง");
    // Declarators are initialised from left to right, so the rank is added before the name. Both
    // refs are used again by the last print slot.
    const BoxRef inspector1Rank = d.add(inspectorRank), inspectorName = d.add(inspectorNameBox);
    d.signers.push_back({.id = QStringLiteral("inspector"),
                         .page = kPage1,
                         .caption = kSignatureLine + QStringLiteral("ผู้ตรวจรับพัสดุ"),
                         .rank = inspector1Rank,
                         .name = inspectorName});
    // The vector type is spelled out because the list mixes BoxRef and TextRef, which have no
    // common type for a plain braced list to deduce. Anchor accepts either.
    for (const Anchor& beside : std::vector<Anchor>{
             reportNo.typed, place, reportDate, seller, count, requestDate, deliveredTo, due, delivery,
             invoice, invoiceDate, completed, expert, receiverName, addressee, inspectorName})
        d.flag(kPage1, beside);

    // --- page 2: the note proposing the payment
    Box mirror = shownOnly("addressee_shown", kPage2, 70, QStringLiteral("เรียน"), rules::boxOf(addressee));
    // This box repeats page 1's addressee and cannot be typed into. Everything that changes the
    // addressee has to set it as well: the position picker, the leave rule, and the request and
    // consideration rows of both link lists.
    mirror.readOnly = true;
    mirror.tip = QStringLiteral("Link จากฟอร์มนี้ หน้า 1 F2");
    const BoxRef addresseeShown = d.add(mirror);
    d.add(Text{
        kPage2,
        addresseeShown,
        QStringLiteral("ผู้ตรวจรับพัสดุ  ได้ตรวจรับพัสดุ/บริการ  ตามรายละเอียดดังกล่าวไว้ครบถูกต้องแล้ว  ซึ่งจะต้องจ่ายเงินให้แก่ "),
        {}});
    Box payeeKind;
    payeeKind.id = QStringLiteral("payee_kind");
    payeeKind.page = kPage2;
    // Only a pointer is stored, so payeeKindKind() has to return a reference to an object that
    // lives as long as the definition.
    payeeKind.kind = &payeeKindKind();
    payeeKind.bind = B::slice("rub3_payee_kind");
    payeeKind.options = {QStringLiteral("ผู้ขาย"), QStringLiteral("ผู้รับจ้าง"), QStringLiteral("สำรองจ่าย")};
    // The default follows the form: 2 for a hire, which fits the second option, and 1 for a
    // purchase, the first. The third option, an advance payment, is never proposed and has to be
    // chosen.
    payeeKind.source = [](const Context& c) { return db::Value(Decimal(c.form.hire() ? 2 : 1)); };
    const BoxRef payee = d.add(payeeKind);
    const BoxRef payeeName = d.add(text("payee_name", kPage2, B::slice("rub3_payee_name"),
                                        QStringLiteral("ได้แก่ "), rules::field("ran")));
    // The refs are kept together because the flags and the value dialog's button on page 1 both
    // need them.
    const AmountBoxes amounts = addAmounts(d, kPage2, QStringLiteral("เป็นเงิน"));
    d.add(Text{kPage2, amounts.net, QStringLiteral("จึงเรียนเสนอเพื่อโปรดพิจารณาอนุมัติเบิกจ่ายเงินต่อไป"), {}});

    // The refs of one signature on page 2. The signer helper leaves position at its default; only
    // the endorser fills it.
    struct Signing {
        BoxRef rank, name, position, date;
    };
    // Builds one signature with rank, name and date, for the officer and the head. Box ids are
    // formed from the key: "officer" gives officer_rank, officer_name and officer_date. d is
    // captured by reference because the boxes and the signer are appended to it, so the helper
    // must not outlive this function.
    auto signer = [&d, server](const char* key, const char* rankSlice, const char* nameSlice,
                               Source rankDefault, Source nameDefault, const char* dateSlice,
                               const QString& caption) {
        Signing s;
        const QByteArray k(key);
        // The joined key is a temporary that dies at the end of the statement, so its characters
        // may be used only during the call.
        s.rank = d.add(rank((k + "_rank").constData(), kPage2, B::slice(rankSlice), std::move(rankDefault)));
        s.name =
            d.add(text((k + "_name").constData(), kPage2, B::slice(nameSlice), {}, std::move(nameDefault)));
        // Ties the rank to the name box, whose ref did not exist when the rank was added. The rank
        // is found by position: if rank and name land at 20 and 21, the size is 22 and 22 - 2 is
        // 20. Adding a box between the two, or before this line, would tie the wrong one.
        d.boxes[d.boxes.size() - 2].blankOf = s.name;
        Box day = date((k + "_date").constData(), kPage2, B::slice(dateSlice), QStringLiteral("วันที่"));
        day.source = server;
        s.date = d.add(day);
        d.signers.push_back({.id = QString::fromLatin1(key),
                             .page = kPage2,
                             .caption = caption,
                             .rank = s.rank,
                             .name = s.name,
                             .date = s.date});
        return s;
    };
    // The defaults come from the current namepas row, while the head's come from the address
    // record. The same sources return further down as fallbacks of the link lists.
    const Signing officer =
        signer("officer", "rub_officer_rank", "rub_officer_name", rules::currentRow("namepas", "sname"),
               rules::currentRow("namepas", "name"), "rub3_officer_date",
               kSignatureLine + QStringLiteral("เจ้าหน้าที่"));
    const Signing head = signer("head", "rub_head_rank", "rub_head_name", rules::address("snhpasdo"),
                                rules::address("nhpasdo"), "rub3_head_date", kSignatureLine + kHeadOfficer);
    // The endorser: the deputy or head of the supplies unit while no name is stored.
    Signing endorser;
    d.add(Text{kPage2, head.date, QStringLiteral("เห็นชอบ"), {}});
    // Written out instead of going through the signer helper because this signature has a position
    // box as well. The ids say endorser but the slices say approver; the slice names are the
    // storage keys, so keep them as they are.
    endorser.rank =
        d.add(rank("endorser_rank", kPage2, B::slice("rub3_approver_rank"), rules::address("sadmin3")));
    endorser.name =
        d.add(text("endorser_name", kPage2, B::slice("rub3_approver_name"), {}, rules::address("admin3")));
    // Has to run before the position box is added, since size() - 2 means the rank only while the
    // name is the last box.
    d.boxes[d.boxes.size() - 2].blankOf = endorser.name;
    Box endorserPos =
        text("endorser_pos", kPage2, B::slice("rub3_approver_pos"), {}, rules::address("admin4"));
    // Here the name's ref is already known, so the link can be set before adding and needs no
    // index.
    endorserPos.blankOf = endorser.name;
    endorser.position = d.add(endorserPos);
    Box endorserDate = date("endorser_date", kPage2, B::slice("rub3_approver_date"), QStringLiteral("วันที่"));
    endorserDate.source = server;
    endorser.date = d.add(endorserDate);
    d.signers.push_back({.id = QStringLiteral("endorser"),
                         .page = kPage2,
                         .caption = kSignatureLine,
                         .rank = endorser.rank,
                         .name = endorser.name,
                         .position = endorser.position,
                         .date = endorser.date});
    d.add(Text{kPage2, endorser.date, QStringLiteral("อนุมัติ"), {}});
    // The director's name, rank and positions use the "rub" slice prefix, but the date is bound to
    // a field of its own, dayrubj2.
    const ApprovalBlock approver = approvalBlock(d, {.page = kPage2,
                                                     .slicePrefix = "rub",
                                                     .caption = kSignatureLine,
                                                     .dateId = "dayrubj2",
                                                     .date = B::field("dayrubj2")});
    // Ranks and positions are left out: each signature is flagged once at its name and once at its
    // date.
    for (const Anchor& beside :
         std::vector<Anchor>{payee, payeeName, amounts.value, amounts.vat, amounts.tax, amounts.days,
                             amounts.penalty, amounts.net, officer.name, officer.date, head.name, head.date,
                             endorser.name, endorser.date, approver.director.name, approver.date})
        d.flag(kPage2, beside);

    // --- the print page
    const PrintPage print = addPrintPage(d, {}, QStringLiteral("พิมพ์ใบตรวจรับการจัดซื้อ ^M"), false, kType3DueNote,
                                         QStringLiteral("พิมพ์ใบตรวจรับการจัดจ้าง ^M"));
    d.settings.field = QStringLiteral("p_rub3");

    // --- buttons of page 1
    addDateButtons(
        d, reportDate, {due, delivery, invoiceDate, completed},
        {due, delivery, invoiceDate, completed, officer.date, head.date, endorser.date, approver.date});
    // This picker and the next two offer different groups of people but write the same rank and
    // name, so the latest choice replaces both. The last argument is empty because the receiver
    // has no position box.
    d.add(personPicker("receiver_officer", kPage1, kinds::departmentOfficer(), {},
                       QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), receiverRank, receiverName, {}));
    d.add(personPicker("receiver_head", kPage1, kinds::departmentHead(), {},
                       QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), receiverRank, receiverName, {}));
    d.add(personPicker("receiver_staff", kPage1, kinds::staff(), {}, kStaffTip, receiverRank, receiverName,
                       {}));
    // Rank and name are empty on purpose: only the chosen person's position is used, and it
    // becomes the addressee.
    Button position = personPicker("addressee_pick", kPage1, kinds::staff(), {},
                                   QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {}, addressee);
    // Writes the same position to the mirror on page 2, in the same pick.
    position.alsoSets = {{addresseeShown, QStringLiteral("position")}};
    d.add(position);
    // Covers an addressee typed by hand: on leaving the box its text is copied to the mirror.
    d.leaves.push_back({addressee, {{addresseeShown, rules::boxOf(addressee)}}});
    // The button stands on page 1 beside the report number, but its fills go to the amount boxes
    // of page 2.
    d.add(valueDialogButton(kPage1, reportNo.typed, amountFills(amounts)));
    d.add(printAll(kPage1));

    // --- buttons of page 2
    d.add(personPicker("officer_pick", kPage2, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       officer.rank, officer.name, {}));
    d.add(
        personPicker("officer_staff", kPage2, kinds::staff(), {}, kStaffTip, officer.rank, officer.name, {}));
    d.add(personPicker("head_staff", kPage2, kinds::staff(), {}, kStaffTip, head.rank, head.name, {}));
    // The only staff picker on this page that passes a position box, as the officer and the head
    // have none.
    d.add(personPicker("endorser_staff", kPage2, kinds::staff(), {}, kStaffTip, endorser.rank, endorser.name,
                       endorser.position));
    // The approval date is not in this list. It is reached through the page 1 date buttons, whose
    // second list includes it.
    for (const BoxRef& b : {officer.date, head.date, endorser.date})
        d.add(dateButtons(b, kPage2, {DateButton::Server}));

    // --- link lists of page 1
    const Source receipt = rules::field("daybj");
    addDateList(
        d, "link_report_date", reportDate,
        {{kReceipt, receipt}, {kRequest, rules::field("d_note")}, {kConsideration, rules::field("d_anu")}});
    // A row of a link list has a caption, the columns to show and the fills to make. Here the
    // column and the fill read the same field, so what is shown is what gets written.
    d.links.push_back({QStringLiteral("link_count"),
                       kPage1,
                       count,
                       {{kReceipt,
                         {{QStringLiteral("d_num5"), rules::field("order")}},
                         {{count, rules::field("order")}}}}});
    // The three dates offer the same two choices, the receipt's date or the order's due date, but
    // each list sets its own box only.
    for (const auto& [listId, box] : {std::pair{"link_due", due}, std::pair{"link_delivery", delivery},
                                      std::pair{"link_completed", completed}})
        addDateList(d, listId, box, {{kReceipt, receipt}, {kOrder, orderDue()}});
    const Source invoiceText = [](const Context& c) { return db::Value(invoiceNumber(c.row)); };
    // One choice sets two boxes, the invoice number and its date, so that both come from the same
    // receipt.
    d.links.push_back(
        {QStringLiteral("link_invoice"),
         kPage1,
         invoice,
         {{kReceipt,
           {{QStringLiteral("d_char40"), invoiceText}, {QStringLiteral("d_tday"), dateOf(receipt)}},
           {{invoice, invoiceText}, {invoiceDate, receipt}}}}});
    // Each row lists its source twice, once for the addressee and once for the mirror. Dropping
    // the second fill would leave page 2 showing the previous addressee.
    d.links.push_back(
        {QStringLiteral("link_addressee"),
         kPage1,
         addressee,
         {{kRequest,
           {{QStringLiteral("d_char70_1"), requestAddressee()}},
           {{addressee, requestAddressee()}, {addresseeShown, requestAddressee()}}},
          {kConsideration,
           {{QStringLiteral("d_char70_1"), considerationAddressee()}},
           {{addressee, considerationAddressee()}, {addresseeShown, considerationAddressee()}}}}});

    // --- link lists of page 2
    d.links.push_back({QStringLiteral("link_payee"),
                       kPage2,
                       payeeName,
                       {{kReceipt,
                         {{QStringLiteral("d_char70"), rules::field("ran")}},
                         {{payeeName, rules::field("ran")}}}}});
    // The same sources as the defaults of the officer and head boxes, named here because both the
    // request and the consideration fills fall back on them.
    const Source namepasRank = rules::currentRow("namepas", "sname"),
                 namepasName = rules::currentRow("namepas", "name");
    const Source headRank = rules::address("snhpasdo"), headName = rules::address("nhpasdo");
    // Rank and name both test nob_officer_name, so one decision covers the pair and a stored rank
    // is not joined to the default name. The date has no such test and is taken directly from its
    // field.
    const std::vector<Fill> officerFromRequest = {
        {officer.rank, unlessBlank("nob_officer_name", rules::sliceOf("nob_officer_rank"), namepasRank)},
        {officer.name, unlessBlank("nob_officer_name", rules::sliceOf("nob_officer_name"), namepasName)},
        {officer.date, rules::field("dayb1")}};
    const std::vector<Fill> officerFromConsideration = {
        {officer.rank, unlessBlank("anu_officer_name", rules::sliceOf("anu_officer_rank"), namepasRank)},
        {officer.name, unlessBlank("anu_officer_name", rules::sliceOf("anu_officer_name"), namepasName)},
        {officer.date, rules::field("d_anu2")}};
    const std::vector<Fill> headFromRequest = {
        {head.rank, unlessBlank("nob_head_name", rules::sliceOf("nob_head_rank"), headRank)},
        {head.name, unlessBlank("nob_head_name", rules::sliceOf("nob_head_name"), headName)},
        {head.date, rules::field("dayb2")}};
    const std::vector<Fill> headFromConsideration = {
        {head.rank, unlessBlank("anu_head_name", rules::sliceOf("anu_head_rank"), headRank)},
        {head.name, unlessBlank("anu_head_name", rules::sliceOf("anu_head_name"), headName)},
        {head.date, rules::field("d_anu3")}};
    // The request keeps this name in the field work1 and not in a slice, hence unlessBlankField.
    // With work1 blank, rank, name and position all come from the address record, even if
    // nob_extra_rank still holds something.
    const std::vector<Fill> endorserFromRequest = {
        {endorser.rank,
         unlessBlankField("work1", rules::sliceOf("nob_extra_rank"), rules::address("sadmin3"))},
        {endorser.name, unlessBlankField("work1", rules::field("work1"), rules::address("admin3"))},
        {endorser.position,
         unlessBlankField("work1", rules::sliceOf("nob_extra_pos"), rules::address("admin4"))},
        {endorser.date, rules::field("dayrubj1")}};
    const std::vector<Fill> endorserFromConsideration = {
        {endorser.rank,
         unlessBlank("anu3_extra_name", rules::sliceOf("anu3_extra_rank"), rules::address("sadmin3"))},
        {endorser.name,
         unlessBlank("anu3_extra_name", rules::sliceOf("anu3_extra_name"), rules::address("admin3"))},
        {endorser.position,
         unlessBlank("anu3_extra_name", rules::sliceOf("anu3_extra_pos"), rules::address("admin4"))},
        {endorser.date, [server](const Context& c) {
             // A missing date, or a value of another type, gives today's server date instead of
             // clearing the box. The request's fill above has no such fallback.
             const QDate signedOn = dateIn(c.slice("anu3_extra_date"));
             return signedOn.isValid() ? db::Value(signedOn) : server(c);
         }}};
    // The fill vectors are named because they are used twice: in these lists for one person, and
    // again in the whole-report list below.
    addPersonList(d, "link_officer", kPage2, officer.name,
                  {{kRequest, officerFromRequest}, {kConsideration, officerFromConsideration}});
    addPersonList(d, "link_head", kPage2, head.name,
                  {{kRequest, headFromRequest}, {kConsideration, headFromConsideration}});
    addPersonList(d, "link_endorser", kPage2, endorser.name,
                  {{kRequest, endorserFromRequest}, {kConsideration, endorserFromConsideration}});
    addDirectorList(d, "link_director", approver);

    // The whole-report list: every box one earlier document supplies, on both pages.
    std::vector<Fill> fromReceipt = {{reportDate, receipt},  {due, receipt},
                                     {delivery, receipt},    {invoiceDate, receipt},
                                     {completed, receipt},   {count, rules::field("order")},
                                     {invoice, invoiceText}, {payeeName, rules::field("ran")}};
    // Not const, because the signers' fills are appended below. The report number goes through
    // reportNumberFrom, which also takes the reportNo boxes, where the date and addressee are
    // plain fills.
    std::vector<Fill> fromRequest = {{reportNo.typed, reportNumberFrom(reportNo, rules::field("nonote"))},
                                     {reportDate, rules::field("d_note")},
                                     {addressee, requestAddressee()},
                                     {addresseeShown, requestAddressee()}};
    std::vector<Fill> fromConsideration = {
        {reportNo.typed, reportNumberFrom(reportNo, considerationNumber())},
        {reportDate, rules::field("d_anu")},
        {addressee, considerationAddressee()},
        {addresseeShown, considerationAddressee()}};
    // Appends the officer, head, endorser and director fills. This has to happen before the list
    // is pushed below, or choosing the request would leave page 2's signatures untouched.
    for (const std::vector<Fill>& part :
         {officerFromRequest, headFromRequest, endorserFromRequest, requestDirector(approver)})
        fromRequest.insert(fromRequest.end(), part.begin(), part.end());
    for (const std::vector<Fill>& part : {officerFromConsideration, headFromConsideration,
                                          endorserFromConsideration, considerationDirector(approver)})
        fromConsideration.insert(fromConsideration.end(), part.begin(), part.end());
    // This list has no box of its own and its rows show no columns. The receipt's row sets no
    // signature, and the whole order's row sets only the three dates, all to the same due date.
    d.links.push_back(
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {{kReceipt, {}, fromReceipt},
          {kRequest, {}, fromRequest},
          {kConsideration, {}, fromConsideration},
          {kWholeOrder, {}, {{due, orderDue()}, {delivery, orderDue()}, {completed, orderDue()}}}}});

    // --- the save
    for (const BoxRef& b : {reportNo.typed,
                            reportDate,
                            count,
                            delivery,
                            invoice,
                            receiverRank,
                            receiverName,
                            invoiceDate,
                            completed,
                            addressee,
                            payee,
                            officer.date,
                            head.date,
                            endorser.date,
                            officer.rank,
                            head.rank,
                            approver.director.rank,
                            payeeName,
                            endorser.name,
                            endorser.position,
                            endorser.rank,
                            officer.name,
                            head.name})
        d.save.push_back(SaveItem::box(b));
    // The amounts are saved through one item of their own, so their boxes do not appear in the
    // lists around it.
    d.save.push_back(amountsWrite());
    // The rest of the director's block; its rank is already in the list above. A bound box added
    // to the form needs an entry in one of these lists.
    for (const BoxRef& b :
         {approver.director.name, approver.director.pos1, approver.director.pos2, approver.date})
        d.save.push_back(SaveItem::box(b));
    // The due date is missing from the box lists because it has its own write; listing it there as
    // well would save it twice.
    d.save.push_back(dueDateWrite(due));

    // --- the prints
    addPrints(d, print, {QStringLiteral("re2rub4")}, {},
              {boxSlot(7, place),
               boxSlot(8, seller),
               {9, Ph::Before, rules::boxOf(requestDate)},
               boxSlot(10, deliveredTo),
               {20, Ph::UnderLock,
                [](const Context& c) { return db::Value(formnum(amountsOf(c.row, c.vatMode()).value)); }},
               {21, Ph::UnderLock,
                [](const Context& c) { return db::Value(formnum(amountsOf(c.row, c.vatMode()).vat)); }},
               {41, Ph::Before, [inspector1Rank, inspectorName](const Context& c) {
                    // Rank and name are joined with no space between them, so "A" and "B" print as
                    // "AB". The refs are captured by value because the locals of build() are gone
                    // by the time a print runs.
                    return db::Value(c.form.textOf(inspector1Rank) + c.form.textOf(inspectorName));
                }}});
    // Every signature's name between brackets; item 6 names who took the goods over and signs nothing.
    for (Signer& s : d.signers)
        if (s.id != QLatin1String("receiver")) s.bracket = Signer::Bracket::RankAndName;
    return d;
}

} // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid and
// later calls cost nothing. Initialisation of a local static is thread-safe in C++.
const DocumentDef& f2rub3() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::inspections
