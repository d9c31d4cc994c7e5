// The request to pay back a staff member who paid the seller out of his own money: the payer reports
// the purchase done, the finance officer agrees and the director approves. It stores seventeen
// slices of its own; what it shows of the request memo and the receipt is printed only.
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

// Page numbers count from 0 and go into each box, text, button and link below, so they have to
// match the order of the pages that memoPages() puts in d.pages.
constexpr int kPage1 = 0, kPage2 = 1, kPrint = 2;

// Assembles the definition in one pass. Adding a box or a text returns a reference, and the
// buttons, links, leave rules, flags, save list and print slots further down name boxes by these
// references, so a box has to be added before anything that uses it. The definition holds rules
// rather than case data: the sources in it read the form or the stored case when they are run with
// a Context.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_3");
    d.title = QStringLiteral("ขออนุมัติเบิกเงินโดยสำรองจ่ายไปก่อน");
    d.pages = memoPages();

    // --- page 1
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("number", kPage1, B::slice("f3_3_number"), QStringLiteral("ที่")));
    const BoxRef memoDate = d.add(dateSlice("memo_date", kPage1, "f3_3_date", QStringLiteral("วันที่")));
    const TextRef subject = d.add(Text{kPage1,
                                       memoDate,
                                       QStringLiteral("เรื่อง  ขออนุมัติเบิกเงินโดยสำรองจ่ายไปก่อน"),
                                       {},
                                       QStringLiteral("subject")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("f3_3_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // Not the same as the document's own number: that box is bound to the slice f3_3_number, while
    // this one has no slice and starts from the field nonote. link_all puts nonote into both at
    // once.
    const BoxRef requestNo = d.add(printedText(
        "request_no", kPage1, QStringLiteral("ตามบันทึกข้อความรายงานขอซื้อพัสดุและมอบหมายผู้รับผิดชอบจัดซื้อพัสดุ  เลขที่"),
        rules::field("nonote"), 25));
    // B::none() binds the box to no slice and the save list leaves it out, so a date chosen here
    // reaches the printout but is not stored with the document.
    const BoxRef requestDate = d.add(printedOnly(
        date("request_date", kPage1, B::none(), QStringLiteral("ลงวันที่")), rules::field("d_note")));
    const BoxRef plan =
        d.add(printedText("plan", kPage1, QStringLiteral("แผนงาน"), rules::sliceOf("krongkan_plan"), 70));
    const BoxRef project = d.add(printedText("project", kPage1, QStringLiteral("งาน/โครงการ"),
                                             rules::sliceOf("krongkan_project"), 70));
    const BoxRef clause =
        d.add(printedText("clause", kPage1, QStringLiteral("ข้อที่"), rules::sliceOf("plan_clause"), 5));
    // The whole amount and, below it, the part for this time come from separate fields. With sum1
    // at 10,000 and sum2 at 4,000 it is the 4,000 that the dialog and the links also put into paid
    // and claimed.
    const BoxRef sum1 = d.add(
        printedOnly(money("sum1", kPage1, B::none(), QStringLiteral("จำนวน (ทั้งหมด)")), rules::field("sum1")));
    d.add(Text{kPage1, sum1, QStringLiteral("บาท"), {}});
    const BoxRef sum2 = d.add(
        printedOnly(money("sum2", kPage1, B::none(), QStringLiteral("(เฉพาะครั้งนี้)")), rules::field("sum2")));
    const TextRef approved = d.add(
        Text{kPage1,
             sum2,
             QStringLiteral("บาท  ได้รับอนุมัติให้ดำเนินการ  เรื่อง  แนวทางปฏิบัติสำหรับการจัดซื้อวงเงินไม่เกิน  50,000  บาท"),
             {},
             QStringLiteral("approved")});
    const BoxRef seller = d.add(printedText(
        "seller", kPage1, QStringLiteral("บัดนี้  การดำเนินงานฯ  ดังกล่าว  ได้ดำเนินการเสร็จเรียบร้อยแล้ว  จาก"),
        rules::field("ran"), 70));
    const TextRef noCredit =
        d.add(Text{kPage1,
                   seller,
                   QStringLiteral("เนื่องจากผู้ขาย/ผู้รับจ้างรายดังกล่าว  ไม่มีบริการสินเชื่อสำหรับหน่วยงานราชการ  "
                                  "และได้สำรองจ่ายเพื่องานราชการโดยแท้เป็นจำนวนเงิน"),
                   {},
                   QStringLiteral("no_credit")});
    // Unlike sum1 and sum2 this amount has its own slice, so it can differ from sum2 and keep the
    // difference when the document is saved.
    const BoxRef paid = d.add(amountSlice("paid", kPage1, "f3_3_paid",
                                          QStringLiteral("โดยข้าพเจ้าได้สำรองจ่ายไปก่อน  เป็นจำนวนเงิน"), {}));
    d.add(Text{kPage1, paid, QStringLiteral("บาท"), {}});
    const TextRef evidence =
        d.add(Text{kPage1, paid, QStringLiteral("โดยแนบหลักฐานประกอบดังนี้"), {}, QStringLiteral("evidence")});
    // The literals are UTF-16 and end in a null, which fromUtf16 needs because no length is given.
    // The references are dropped, as no flag or link below names these lines.
    for (const char16_t* t : {u"1. รายงานขอซื้อ", u"2. หลักฐานการจ่ายเงิน  (ใบเสร็จรับเงิน / ใบสำคัญรับเงิน)",
                              u"3. ใบตรวจรับ  ตามหนังสือคณะกรรมการวินิจฉัยปัญหาการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ  "
                              u"ด่วนที่สุด  ที่  กค (กวจ) 0405.2/ว 804  ลงวันที่  12 พฤศจิกายน 2568"})
        d.add(Text{kPage1, paid, QString::fromUtf16(t), {}});

    // --- page 2
    const BoxRef claimed = d.add(amountSlice(
        "claimed", kPage2, "f3_3_claimed",
        QStringLiteral("ทั้งนี้  ข้าพเจ้าขอส่งหลักฐานประกอบ  เพื่อเบิกค่าใช้จ่ายในการดำเนินงานฯ  ดังกล่าว เพียง"), {}));
    d.add(Text{kPage2, claimed, QStringLiteral("บาท"), {}});
    const TextRef closing = d.add(
        Text{kPage2, claimed, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติ"), {}, QStringLiteral("closing")});
    const BoxRef payerRank =
        d.add(rank("payer_rank", kPage2, B::slice("f3_3_payer_rank"), responsibleRank()));
    const BoxRef payerName =
        d.add(text("payer_name", kPage2, B::slice("f3_3_payer_name"), {}, responsibleName()));
    Box payerPosBox = text("payer_pos", kPage2, B::slice("f3_3_payer_pos"), QStringLiteral("ตำแหน่ง"),
                           responsiblePosition());
    // The name is already added, so the position can be tied to it before d.add takes the box. The
    // rank came earlier than the name and has to be tied afterwards.
    payerPosBox.blankOf = payerName;
    const BoxRef payerPos = d.add(payerPosBox);
    // Reaches back to the rank by index, since rank, name and position are the last three boxes at
    // this point. With 20 boxes they sit at 17, 18 and 19, and 20 - 3 is the rank. Another box
    // added between them or before this line would make the index hit the wrong one.
    d.boxes[d.boxes.size() - 3].blankOf = payerName;
    const BoxRef payerDate = d.add(dateSlice("payer_date", kPage2, "f3_3_payer_date", {}));
    // The signer refers to boxes instead of holding values, which is why all four are added first.
    d.signers.push_back({.id = QStringLiteral("payer"),
                         .page = kPage2,
                         .caption = kSignatureLine + QStringLiteral("ผู้สำรองจ่าย"),
                         .rank = payerRank,
                         .name = payerName,
                         .position = payerPos,
                         .date = payerDate,
                         .bracket = Signer::Bracket::RankAndName});
    const TextRef opinion = d.add(Text{kPage2,
                                       payerDate,
                                       QStringLiteral("เห็นควร อนุมัติเบิกจ่ายเงิน  ให้แก่  ผู้สำรองจ่าย"),
                                       {},
                                       QStringLiteral("opinion")});
    const BoxRef financeRank =
        d.add(rank("finance_rank", kPage2, B::slice("f3_3_finance_rank"), rules::address("snhmoney")));
    const BoxRef financeName =
        d.add(text("finance_name", kPage2, B::slice("f3_3_finance_name"), {}, rules::address("nhmoney")));
    // The same step for the finance officer, but with only rank and name added it is size - 2: of
    // 24 boxes, index 22. It must stay ahead of finance_date; once that box is added, the same
    // index would be the name.
    d.boxes[d.boxes.size() - 2].blankOf = financeName;
    const BoxRef financeDate = d.add(dateSlice("finance_date", kPage2, "f3_3_finance_date", {}));
    d.signers.push_back({.id = QStringLiteral("finance"),
                         .page = kPage2,
                         .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่การเงิน"),
                         .rank = financeRank,
                         .name = financeName,
                         .date = financeDate,
                         .bracket = Signer::Bracket::RankAndName});
    const TextRef approve = d.add(
        Text{kPage2, financeDate, QStringLiteral("อนุมัติจ่ายตามวงเงินที่เสนอ"), {}, QStringLiteral("approve")});
    // Returns the director's boxes and the date separately. The rank, the name and the two
    // positions are saved one by one below, and the date takes part in the date buttons, the flags
    // and the save list by its own reference.
    const auto [director, directorDate] = addDatedDirector(d, kPage2, "f3_3", Signer::Bracket::RankAndName);

    const MemoPrint print = addMemoPrintPage(d, kPrint);

    // --- buttons
    d.add(officeLineButtons(kPage1, office));
    d.add(
        dateButtons(memoDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // One button for four dates: the request date on page 1 and the three signing dates on page 2.
    // It overlaps with the single date buttons below, which set one box at a time.
    d.add(copyDate(memoDate, kPage1, {requestDate, payerDate, financeDate, directorDate}));
    // The last three arguments are the targets for rank, name and position. With the first two
    // empty, only the position of the chosen person lands in the addressee box. The finance picker
    // on page 2 does the reverse and leaves the position empty, because that signer has no
    // position box.
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(dateButtons(requestDate, kPage1, {DateButton::Server}));
    // Seven boxes are filled from five sources, since sum2 serves three of them. Amounts typed
    // into paid or claimed are therefore replaced when these fills are applied.
    d.add(valueDialogButton(kPage1, sum2,
                            {{plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")},
                             {sum1, rules::field("sum1")},
                             {sum2, rules::field("sum2")},
                             {paid, rules::field("sum2")},
                             {claimed, rules::field("sum2")}}));
    d.add(printAll(kPage1));
    d.add(viewer());
    d.add(personPicker("payer_staff", kPage2, kinds::staff(), {}, kStaffTip, payerRank, payerName, payerPos));
    d.add(personPicker("finance_staff", kPage2, kinds::staff(), {}, kStaffTip, financeRank, financeName, {}));
    d.add(directorButtons(kPage2, director));
    for (const BoxRef& day : {payerDate, financeDate, directorDate})
        d.add(dateButtons(day, kPage2, {DateButton::Server}));

    // --- link lists: the request memo
    const std::vector<Fill> payer = {
        {payerRank, responsibleRank()}, {payerName, responsibleName()}, {payerPos, responsiblePosition()}};
    const std::vector<Fill> memoDirector = memoDirectorFills(director, directorDate);
    // Used by link_plan and again by link_all, so both copy the same three values.
    const std::vector<Fill> planFills = {{plan, rules::sliceOf("krongkan_plan")},
                                         {project, rules::sliceOf("krongkan_project")},
                                         {clause, rules::sliceOf("plan_clause")}};
    addMemoHeadLinks(d, kPage1, number, memoDate, addressee);
    // The first list is what the row shows, the second what choosing it copies. The date is shown
    // as text through memoDateText() but copied from d_note itself, because request_date is a date
    // box.
    d.links.push_back(
        {QStringLiteral("link_request"),
         kPage1,
         requestNo,
         {memoRow({{QStringLiteral("d_char25"), rules::field("nonote")},
                   {QStringLiteral("d_tday"), memoDateText()}},
                  {{requestNo, rules::field("nonote")}, {requestDate, rules::field("d_note")}})}});
    d.links.push_back({QStringLiteral("link_plan"),
                       kPage1,
                       plan,
                       {memoRow({{QStringLiteral("d_char70"), rules::sliceOf("krongkan_plan")},
                                 {QStringLiteral("d_char70_1"), rules::sliceOf("krongkan_project")},
                                 {QStringLiteral("d_char5"), rules::sliceOf("plan_clause")}},
                                planFills)}});
    // The pairs give each box its field; paid is the one whose field has another name. Putting the
    // box reference into the link's name keeps the three names distinct.
    for (const auto& [box, f] : {std::pair{sum1, "sum1"}, std::pair{sum2, "sum2"}, std::pair{paid, "sum2"}})
        d.links.push_back(
            {QStringLiteral("link_") + box,
             kPage1,
             box,
             {memoRow({{QStringLiteral("d_num14_2"), rules::field(f)}}, {{box, rules::field(f)}})}});
    d.links.push_back(
        {QStringLiteral("link_seller"),
         kPage1,
         seller,
         {memoRow({{QStringLiteral("d_char70"), rules::field("ran")}}, {{seller, rules::field("ran")}})}});
    d.links.push_back({QStringLiteral("link_claimed"),
                       kPage2,
                       claimed,
                       {memoRow({{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                                {{claimed, rules::field("sum2")}})}});
    // Copies from the same sources that the three payer boxes have as their defaults, so it brings
    // the responsible person back after another one was chosen with the staff picker.
    d.links.push_back({QStringLiteral("link_payer"),
                       kPage2,
                       payerName,
                       {memoRow({{QStringLiteral("d_char30"), responsibleRank()},
                                 {QStringLiteral("d_char60"), responsibleName()},
                                 {QStringLiteral("d_char70"), responsiblePosition()}},
                                payer)}});
    d.links.push_back(memoDirectorLink(kPage2, director, memoDirector));
    // Everything the request memo can supply in one step. The memo's number and date each go to
    // two boxes: this document's own head and the reference to the request. The finance officer is
    // not among the fills, so those boxes keep what they hold.
    std::vector<Fill> all = {{number, rules::field("nonote")},
                             {requestNo, rules::field("nonote")},
                             {memoDate, rules::field("d_note")},
                             {requestDate, rules::field("d_note")},
                             {addressee, rules::sliceOf("nob_addressee")},
                             {sum1, rules::field("sum1")},
                             {sum2, rules::field("sum2")},
                             {paid, rules::field("sum2")},
                             {seller, rules::field("ran")},
                             {claimed, rules::field("sum2")}};
    // Walks over pointers, because a braced list of the vectors themselves would copy each one
    // first.
    for (const auto* group : {&planFills, &payer, &memoDirector})
        all.insert(all.end(), group->begin(), group->end());
    d.links.push_back({QStringLiteral("link_all"), kPage1, {}, {memoRow({}, all)}});

    // --- leaving the amounts: a changed budget into the amount this time; the amount paid first,
    // changed or not, into the amount claimed
    d.leaves.push_back({sum1, {{sum2, [sum1, sum2](const Context& c) {
                                    // If sum1 was loaded as 8,000 and is now 10,000, sum2 becomes
                                    // 10,000; if it is still 8,000, sum2 is given its own value
                                    // back and so stays as it is. The comparison is with the
                                    // loaded value, not with the last visit, so leaving a changed
                                    // sum1 again overwrites a sum2 typed in between. The
                                    // references are captured by value because the rule outlives
                                    // build().
                                    return c.form.numberOf(sum1) != c.form.loaded(sum1).toNumber()
                                               ? c.form.value(sum1)
                                               : c.form.value(sum2);
                                }}}});
    // Works in one direction only: with paid at 4,000 and claimed lowered to 3,500, leaving
    // claimed changes nothing, but the next leave of paid sets claimed to 4,000 again.
    d.leaves.push_back({paid, {{claimed, rules::boxOf(paid)}}});

    // --- element flags: 1-13 on page 1, 14-19 on page 2, 20 the director's date
    for (const Anchor& a : std::vector<Anchor>{office, number, memoDate, subject, addressee, requestNo,
                                               requestDate, plan, project, sum2, approved, seller, noCredit})
        d.flag(kPage1, a);
    // Numbers follow the order of the d.flag calls: claimed gets 14, the director's date 20.
    // Inserting an entry shifts the number of each one after it. The vector type is spelled out
    // because a braced list that mixes box and text references has no common type to deduce.
    for (const Anchor& a :
         std::vector<Anchor>{claimed, closing, payerName, opinion, financeName, approve, directorDate})
        d.flag(kPage2, a);
    (void)evidence;

    // A box is stored by being in this list. The plan, the seller, sum1, sum2 and the request's
    // number and date are left out, so changes to them last only as long as the form.
    for (const BoxRef& b : {addressee, financeRank, financeName, financeDate, director.rank, directorDate,
                            director.name, director.pos1, director.pos2, payerRank, payerName, payerPos,
                            number, memoDate, paid, claimed, payerDate})
        d.save.push_back(SaveItem::box(b));

    // The two choices of the print page are grouped under their own name and do not go through the
    // save list.
    d.settings = {QStringLiteral("p_f3_3"), {print.mode, print.emblem}};
    // The slots read the boxes on the form, not the stored case, so a printed-only box that was
    // edited prints as edited. The numbers have gaps (8 to 10, 16 and 17 are not set in this list)
    // and must not be renumbered to close them, as each is tied to its place in re3_3.
    d.prints = {memoPrint("re3_3", print,
                          {{7, Ph::UnderLock, rules::trimmedBox(office)},
                           {11, Ph::UnderLock, rules::trimmedBox(requestNo)},
                           {12, Ph::UnderLock, dayTextOf(requestDate)},
                           {13, Ph::UnderLock, rules::trimmedBox(plan)},
                           {14, Ph::UnderLock, rules::trimmedBox(project)},
                           {15, Ph::UnderLock, rules::boxOf(sum2)},
                           {18, Ph::UnderLock, rules::trimmedBox(seller)},
                           {19, Ph::UnderLock, rules::trimmedBox(clause)},
                           {20, Ph::UnderLock, rules::trimmedBox(payerRank)},
                           {21, Ph::UnderLock, rules::trimmedBox(payerName)},
                           {22, Ph::UnderLock, rules::trimmedBox(payerPos)}})};
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so the address that declarations()
// stores stays valid. The language makes this first construction safe when several threads call at
// once.
const DocumentDef& f3_3() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::advances
