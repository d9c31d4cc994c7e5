// The purchase summary report: the responsible person reports to the director that the goods were
// bought at a fitting price, paid from the advance or his own money, and received. It stores its
// number, dates, addressee, items text and director block, and the dates of the settlement's two
// receipts, which the settlement stores too (the later save wins).
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/small_purchase/frame.h"
#include "documents/small_purchase/smallpurchase.h"

namespace mrv::documents::small_purchase {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// Page indexes for memoPages(), as in the request memo; both documents rely on its page order.
constexpr int kPage1 = 0, kPage2 = 1, kPrint = 2;

// Row names in the link lists, telling the user which document a value comes from: the request
// memo, the loan contract or the settlement. link_all has one row for each. They are constructed
// during static initialization, so f3_9() must not be called from a static initializer elsewhere.
const QString kMemo = QStringLiteral("รายงานขอซื้อ");
const QString kContract = QStringLiteral("สัญญาการยืมเงิน");
const QString kSettlement = QStringLiteral("ส่งหลักฐานชดใช้เงินยืม");

// The datetocw text of a date slice, of today while it is blank.
Source dateTextOrToday(const char* slice) {
    return [slice](const Context& c) {
        // Null, a value of another type and an invalid date all count as blank. The test must stay
        // the same as in sliceOrToday(), because a link row shows this text and copies that date.
        const db::Value v = c.slice(slice);
        return db::Value(datetocw(v.isDate() && v.toDate().isValid() ? v.toDate() : today()(c).toDate()));
    };
}

Source sliceOrToday(const char* slice) {
    // The lambda keeps the pointer, not the characters, and runs long after this method has
    // returned. The name passed in must therefore be a string literal or other storage that lasts
    // as long as the declaration.
    return [slice](const Context& c) {
        const db::Value v = c.slice(slice);
        // A usable date is returned as stored, otherwise today's date comes from the Context. With
        // nothing in f3_6_due_date, the contract's date box thus starts at today.
        return v.isDate() && v.toDate().isValid() ? v : today()(c);
    };
}

// Gathers values from three documents through the case: the request memo's fields and slices, the
// contract's f3_6 slices and the settlement's f3_7 slices. What the report owns lies in f3_9
// slices. Quoted values are added as printed-only boxes, stored ones with a binding and an entry
// in d.save; check which of the two a box is before relying on its value being there at the next
// opening.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_9");
    d.title = QStringLiteral("รายงานสรุปผลการจัดซื้อพัสดุ");
    d.idWording = [](const Context&) { return QString(); }; // the id follows the title
    d.pages = memoPages();

    // --- page 1
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    // The report has its own number and date, apart from the memo's number and date quoted further
    // down. link_all copies the memo's values into both pairs, after which this pair can be edited
    // and saved by itself.
    const BoxRef number = d.add(text("number", kPage1, B::slice("f3_9_number"), QStringLiteral("ที่")));
    const BoxRef reportDate = d.add(dateSlice("report_date", kPage1, "f3_9_date", QStringLiteral("วันที่")));
    const TextRef subject = d.add(Text{
        kPage1, reportDate, QStringLiteral("เรื่อง  รายงานสรุปผลการจัดซื้อพัสดุ"), {}, QStringLiteral("subject")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("f3_9_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // Quoted from the memo and not stored. A different number entered here changes the printout
    // and leaves nonote as it is.
    const BoxRef memoNo = d.add(printedText(
        "memo_no", kPage1, QStringLiteral("ตามที่ได้โปรดให้ความเห็นชอบเพื่อดำเนินการจัดซื้อพัสดุ  ตามรายงานขอซื้อพัสดุที่"),
        rules::field("nonote"), 25));
    const BoxRef memoDate = d.add(
        printedOnly(date("memo_date", kPage1, B::none(), QStringLiteral("วันที่")), rules::field("d_note")));
    const BoxRef plan =
        d.add(printedText("plan", kPage1, QStringLiteral("แผนงาน"), rules::sliceOf("krongkan_plan"), 70));
    const BoxRef project = d.add(printedText("project", kPage1, QStringLiteral("งาน/โครงการ"),
                                             rules::sliceOf("krongkan_project"), 70));
    const BoxRef clause =
        d.add(printedText("clause", kPage1, QStringLiteral("ข้อที่"), rules::sliceOf("plan_clause"), 5));
    const BoxRef year = d.add(
        printedText("fiscal_year", kPage1, QStringLiteral("ประจำปีงบประมาณ"), rules::sliceOf("f3_1_year"), 4));
    // The memo's sum2, the amount asked for this time, is quoted and not sum1, the whole budget.
    const BoxRef amount = d.add(
        printedOnly(money("amount", kPage1, B::none(), QStringLiteral("เป็นเงิน")), rules::field("sum2")));
    d.add(Text{kPage1, amount, QStringLiteral("บาท  รายละเอียดตามรายงานขอซื้อที่แนบนั้น"), {}});
    const TextRef body = d.add(
        Text{kPage1,
             amount,
             QStringLiteral(
                 "ขณะนี้ผู้รับผิดชอบได้ดำเนินการจัดซื้อพัสดุ  โดยใช้เกณฑ์ราคาในการคัดเลือก  เพื่อให้เป็นไปตามระเบียบกระทรวงการคลัง"
                 "ว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ  พ.ศ. 2560  และหนังสือคณะกรรมการวินิจฉัยปัญหาการจัดซื้อจัดจ้าง"
                 "และบริหารพัสดุภาครัฐ  ด่วนที่สุด  ที่  กค (กวจ) 0405.2/ว804  ลงวันที่ 12 พฤศจิกายน 2568  เรื่อง  "
                 "แนวทางปฏิบัติสำหรับการจัดซื้อวงเงินไม่เกิน  50,000  บาท  จึงขอรายงานสรุปผลการจัดซื้อพัสดุดังนี้"),
             {},
             QStringLiteral("body")});
    // Fixed wording that no value of the case controls: it states that the goods are made in
    // Thailand and were received complete.
    const TextRef item1 = d.add(Text{kPage1,
                                     amount,
                                     QStringLiteral("1. เป็นพัสดุตามวัตถุประสงค์การใช้งานและเป็นพัสดุที่ผลิตในประเทศไทย  "
                                                    "และได้รับพัสดุตามรายละเอียดดังกล่าวไว้ครบถ้วนถูกต้องแล้ว"),
                                     {},
                                     QStringLiteral("item1")});
    const BoxRef vendor =
        d.add(printedText("vendor", kPage1, QStringLiteral("2. ชื่อผู้ประกอบการ"), rules::field("ran"), 70));
    // The starting text sends the reader to the attached details; the user may write the items out
    // instead. The box is stored in the report's own slice and printed from the form.
    const BoxRef items =
        d.add(text("items", kPage1, B::slice("f3_9_items"),
                   QStringLiteral("3. รายการ  จำนวน  และจำนวนเงินที่ได้จัดซื้อ ") + QString(114, u'.'),
                   rules::text(QStringLiteral("รายละเอียดตามเอกสารแนบท้าย"))));

    // --- page 2
    const TextRef paid =
        d.add(Text{kPage2,
                   {},
                   QStringLiteral("การจัดซื้อครั้งนี้ไม่เกินวงเงินที่ประมาณไว้  ไม่สูงกว่าราคากลาง  และเห็นว่าเป็นราคาที่เหมาะสม  "
                                  "ผู้รับผิดชอบได้ใช้เงินยืมตามสัญญาเลขที่"),
                   {},
                   QStringLiteral("paid")});
    const BoxRef contract = d.add(printedText("contract_no", kPage2, {}, rules::sliceOf("f3_6_number"), 25));
    // Falls back on today, so the box shows a date even while the slice is blank. It is printed
    // only, so that date is not written to the contract.
    const BoxRef contractDate = d.add(printedOnly(
        date("contract_date", kPage2, B::none(), QStringLiteral("ลงวันที่")), sliceOrToday("f3_6_due_date")));
    d.add(Text{kPage2,
               contractDate,
               QStringLiteral(
                   "และ/หรือ  ใช้เงินส่วนตัวสำรองจ่าย  ชำระให้แก่ผู้ขายเรียบร้อยแล้ว  ตามหลักฐานการรับเงิน  ใบรับใบสำคัญเลขที่"),
               {}});
    const BoxRef evidenceNo =
        d.add(printedText("evidence_no", kPage2, {}, rules::sliceOf("f3_7_evidence_receipt"), 25));
    // Bound to the settlement's own slice and saved from here, unlike the receipt's number beside
    // it, which is printed only. A changed date reaches the settlement, a changed number just the
    // printout. The same holds for the leftover receipt below.
    const BoxRef evidenceDate =
        d.add(dateSlice("evidence_date", kPage2, "f3_7_evidence_receipt_date", QStringLiteral("ลงวันที่")));
    const BoxRef leftoverNo = d.add(printedText("leftover_no", kPage2, QStringLiteral("ใบเสร็จรับเงินเลขที่"),
                                                rules::sliceOf("f3_7_leftover_receipt"), 25));
    const BoxRef leftoverDate =
        d.add(dateSlice("leftover_date", kPage2, "f3_7_leftover_receipt_date", QStringLiteral("ลงวันที่")));
    const BoxRef handOver = d.add(dateSlice("handover_date", kPage2, "f3_9_delivery_date",
                                            QStringLiteral("และได้รับมอบพัสดุไว้ครบถ้วนเรียบร้อยแล้ว  เมื่อวันที่")));
    const TextRef closing =
        d.add(Text{kPage2, handOver, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา"), {}, QStringLiteral("closing")});
    // The signer starts as the borrower from the f3_4 slices, while link_signer and link_all put
    // the memo's responsible person in instead. Rank, name and position are not saved, only the
    // signing date is, so the next opening starts from the borrower again.
    Box sRank = printedText("signer_rank", kPage2, {}, rules::sliceOf("f3_4_borrower_rank"), 30);
    sRank.tip = kRankTip;
    const BoxRef signerRank = d.add(sRank);
    const BoxRef signerName =
        d.add(printedText("signer_name", kPage2, {}, rules::sliceOf("f3_4_borrower_name"), 60));
    const BoxRef signerPos = d.add(
        printedText("signer_pos", kPage2, QStringLiteral("ตำแหน่ง"), rules::sliceOf("f3_4_borrower_pos"), 70));
    const BoxRef signerDate = d.add(dateSlice("signer_date", kPage2, "f3_9_responsible_date", {}));
    d.signers.push_back({.id = QStringLiteral("responsible"),
                         .page = kPage2,
                         .caption = QStringLiteral("ลงชื่อ") + QString(95, u'.') + QStringLiteral("ผู้รับผิดชอบ"),
                         .rank = signerRank,
                         .name = signerName,
                         .position = signerPos,
                         .date = signerDate,
                         .bracket = Signer::Bracket::Name});
    const TextRef decision =
        d.add(Text{kPage2, signerDate, QStringLiteral("เห็นชอบ"), {}, QStringLiteral("decision")});
    d.add(Text{kPage2, signerDate, QStringLiteral("อนุมัติ"), {}});
    // Returns the director's boxes and the date together. The f3_9 prefix keeps this report's
    // director apart from the request memo's, which is stored under nob, so a change of director
    // here does not alter the signed memo.
    const auto [director, directorDate] = addDatedDirector(d, kPage2, "f3_9", Signer::Bracket::Name);

    const MemoPrint print = addMemoPrintPage(d, kPrint);

    // --- buttons of page 1
    d.add(dateButtons(reportDate, kPage1,
                      {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // Seven dates follow the report date at one press, and they are not alike. memoDate and
    // contractDate are printed only, so the copy changes just the printout. evidenceDate and
    // leftoverDate are saved into the settlement's slices, so pressing this and saving replaces
    // the receipts' dates there as well.
    d.add(copyDate(reportDate, kPage1,
                   {memoDate, contractDate, evidenceDate, leftoverDate, handOver, signerDate, directorDate}));
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(officeLineButtons(kPage1, office));
    // The amount is read back from the memo's sum2. The same button in the request memo and in the
    // line list takes the case amount instead, so the three can show different figures once the
    // memo's sum2 has been changed by hand.
    d.add(valueDialogButton(kPage1, amount,
                            {{plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")},
                             {amount, rules::field("sum2")}}));
    d.add(printAll(kPage1));
    d.add(viewer());
    // --- buttons of page 2
    for (const BoxRef& day : {handOver, signerDate, directorDate})
        d.add(dateButtons(day, kPage2, {DateButton::Server}));
    // The tooltip names the request memo's date: it goes into the hand-over date.
    d.add(fillButton("handover_memo", kPage2, QStringLiteral("ตรงกับวันที่ทำรายงานขอซื้อ"),
                     {{handOver, rules::field("d_note")}}));
    // This signer has a position box, so all three targets are given. The choice lasts for the
    // printout, as none of the three is saved.
    d.add(personPicker("signer_staff", kPage2, kinds::staff(), {}, kStaffTip, signerRank, signerName,
                       signerPos));
    d.add(directorButtons(kPage2, director));

    // --- link lists
    auto row = [](const QString& name, std::vector<std::pair<QString, Source>> columns,
                  std::vector<Fill> copies) {
        // Like the request memo's receipt helper, but with the name as a parameter, because the
        // rows here come from three documents.
        return LinkRow{.name = name, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // The memo keeps its responsible person in the inspector1 slices. These fills replace the
    // borrower shown at first, and both link_all and link_signer use them.
    const std::vector<Fill> signer = {{signerRank, rules::sliceOf("inspector1_rank")},
                                      {signerName, rules::sliceOf("inspector1_name")},
                                      {signerPos, rules::sliceOf("inspector1_pos")}};
    // Pairs this report's director boxes with the memo's director. Made once, so that link_all and
    // the director's own list copy the same values.
    const std::vector<Fill> memoDirector = memoDirectorFills(director);
    const std::vector<Fill> contractFills = {{contract, rules::sliceOf("f3_6_number")},
                                             {contractDate, sliceOrToday("f3_6_due_date")}};
    // The order matters: link_evidence takes entries 0 and 1 by index and link_leftover entries 2
    // and 3. A fill inserted at the front would give both lists the wrong boxes, so add new ones
    // at the end.
    const std::vector<Fill> receipts = {{evidenceNo, rules::sliceOf("f3_7_evidence_receipt")},
                                        {evidenceDate, sliceOrToday("f3_7_evidence_receipt_date")},
                                        {leftoverNo, rules::sliceOf("f3_7_leftover_receipt")},
                                        {leftoverDate, sliceOrToday("f3_7_leftover_receipt_date")}};
    // nonote goes into both number and memoNo, and d_note into both reportDate and memoDate, so
    // the report starts out with the memo's own number and date. The items text, the hand-over
    // date and the signer's date are not in the list and stay as they are.
    std::vector<Fill> memoAll = {{number, rules::field("nonote")},
                                 {reportDate, rules::field("d_note")},
                                 {addressee, rules::sliceOf("nob_addressee")},
                                 {memoNo, rules::field("nonote")},
                                 {memoDate, rules::field("d_note")},
                                 {plan, rules::sliceOf("krongkan_plan")},
                                 {project, rules::sliceOf("krongkan_project")},
                                 {clause, rules::sliceOf("plan_clause")},
                                 {year, rules::sliceOf("f3_1_year")},
                                 {amount, rules::field("sum2")},
                                 {vendor, rules::field("ran")},
                                 {directorDate, rules::field("dayb3")}};
    // Both appends must come before link_all is built, because the row gets a copy of the vector
    // as it is then.
    memoAll.insert(memoAll.end(), signer.begin(), signer.end());
    memoAll.insert(memoAll.end(), memoDirector.begin(), memoDirector.end());
    // Each row copies its own group of boxes. Choosing the contract row sets the contract's number
    // and date and leaves the memo's values and the receipts alone, so a full takeover needs all
    // three rows.
    d.links.push_back(
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {row(kMemo, {}, memoAll), row(kContract, {}, contractFills), row(kSettlement, {}, receipts)}});
    addMemoHeadLinks(d, kPage1, number, reportDate, addressee);
    // One row fills the number and the date together, so the two quoted values stay those of one
    // memo.
    d.links.push_back({QStringLiteral("link_memo"),
                       kPage1,
                       memoNo,
                       {row(kMemo,
                            {{QStringLiteral("d_char25"), rules::field("nonote")},
                             {QStringLiteral("d_tday"), memoDateText()}},
                            {{memoNo, rules::field("nonote")}, {memoDate, rules::field("d_note")}})}});
    d.links.push_back({QStringLiteral("link_plan"),
                       kPage1,
                       plan,
                       {row(kMemo,
                            {{QStringLiteral("d_char70"), rules::sliceOf("krongkan_plan")},
                             {QStringLiteral("d_char70_1"), rules::sliceOf("krongkan_project")},
                             {QStringLiteral("d_char5"), rules::sliceOf("plan_clause")}},
                            {{plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")}})}});
    d.links.push_back({QStringLiteral("link_year"),
                       kPage1,
                       year,
                       {row(kMemo, {{QStringLiteral("d_char5"), rules::sliceOf("f3_1_year")}},
                            {{year, rules::sliceOf("f3_1_year")}})}});
    d.links.push_back({QStringLiteral("link_amount"),
                       kPage1,
                       amount,
                       {row(kMemo, {{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                            {{amount, rules::field("sum2")}})}});
    d.links.push_back(
        {QStringLiteral("link_vendor"),
         kPage1,
         vendor,
         {row(kMemo, {{QStringLiteral("d_char70"), rules::field("ran")}}, {{vendor, rules::field("ran")}})}});
    // The columns show the same three slices that the signer fills copy, so the user sees the
    // person before choosing. Keep both in step.
    d.links.push_back({QStringLiteral("link_signer"),
                       kPage2,
                       signerName,
                       {row(kMemo,
                            {{QStringLiteral("d_char30"), rules::sliceOf("inspector1_rank")},
                             {QStringLiteral("d_char60"), rules::sliceOf("inspector1_name")},
                             {QStringLiteral("d_char70"), rules::sliceOf("inspector1_pos")}},
                            signer)}});
    d.links.push_back(memoDirectorLink(kPage2, director, memoDirector));
    // The text column and the copied date apply the same fallback to the same slice, so the row
    // shows exactly the day it will copy, today included.
    d.links.push_back({QStringLiteral("link_contract"),
                       kPage2,
                       contract,
                       {row(kContract,
                            {{QStringLiteral("d_char25"), rules::sliceOf("f3_6_number")},
                             {QStringLiteral("d_tday"), dateTextOrToday("f3_6_due_date")}},
                            contractFills)}});
    // Copies the first two receipt fills, the number and the date of the payment evidence. The
    // date box is a stored one, so a fallback to today that is copied here gets written at the
    // next save.
    d.links.push_back({QStringLiteral("link_evidence"),
                       kPage2,
                       evidenceNo,
                       {row(kSettlement,
                            {{QStringLiteral("d_char25"), rules::sliceOf("f3_7_evidence_receipt")},
                             {QStringLiteral("d_tday"), dateTextOrToday("f3_7_evidence_receipt_date")}},
                            {receipts[0], receipts[1]})}});
    // The other half of the settlement's receipts, entries 2 and 3. Taking this row leaves the
    // evidence boxes untouched.
    d.links.push_back({QStringLiteral("link_leftover"),
                       kPage2,
                       leftoverNo,
                       {row(kSettlement,
                            {{QStringLiteral("d_char25"), rules::sliceOf("f3_7_leftover_receipt")},
                             {QStringLiteral("d_tday"), dateTextOrToday("f3_7_leftover_receipt_date")}},
                            {receipts[2], receipts[3]})}});

    // --- element flags: 1-14 on page 1, 15-25 on page 2 (25 the director's date)
    for (const Anchor& a : std::vector<Anchor>{office, number, reportDate, subject, addressee, memoNo,
                                               memoDate, plan, project, clause, amount, body, vendor, items})
        d.flag(kPage1, a);
    // The fourteen anchors of page 1 went first, so these eleven become 15 to 25. The year, item 1
    // and the contract's date have no flag; giving them one means renumbering whatever comes
    // after.
    for (const Anchor& a : std::vector<Anchor>{paid, contract, evidenceNo, leftoverNo, handOver, closing,
                                               signerName, signerDate, decision, director.name, directorDate})
        d.flag(kPage2, a);
    (void)item1;

    // --- the save: cr32, cr23, cr33
    for (const BoxRef& b :
         {evidenceDate, leftoverDate, number, reportDate, addressee, items, handOver, signerDate,
          directorDate, director.rank, director.name, director.pos1, director.pos2})
        d.save.push_back(SaveItem::box(b));

    // The two print choices come from the print page's boxes and stand under a key of this
    // document's own, apart from the other documents' choices.
    d.settings = {QStringLiteral("p_f3_9"), {print.mode, print.emblem}};
    // The numbers must stay in step with layout re3_9. Each slot reads a box on the form, so
    // unsaved changes are printed too. The amount goes in twice, once through amountOf() and once
    // through tmon(); the latter's lambda captures the reference by value, since build()'s locals
    // are gone when it runs.
    d.prints = {memoPrint(
        "re3_9", print,
        {{11, Ph::UnderLock, rules::trimmedBox(office)},
         {12, Ph::UnderLock, rules::trimmedBox(memoNo)},
         {13, Ph::UnderLock, dayTextOf(memoDate)},
         {14, Ph::UnderLock, rules::trimmedBox(plan)},
         {15, Ph::UnderLock, rules::trimmedBox(project)},
         {16, Ph::UnderLock, rules::trimmedBox(clause)},
         {17, Ph::UnderLock, rules::trimmedBox(year)},
         {18, Ph::UnderLock, amountOf(amount)},
         {19, Ph::UnderLock, [amount](const Context& c) { return db::Value(tmon(c.form.numberOf(amount))); }},
         {20, Ph::UnderLock, rules::trimmedBox(vendor)},
         {21, Ph::UnderLock, rules::trimmedBox(items)},
         {22, Ph::UnderLock, rules::trimmedBox(contract)},
         {23, Ph::UnderLock, dayTextOf(contractDate)},
         {24, Ph::UnderLock, rules::trimmedBox(evidenceNo)},
         {25, Ph::UnderLock, dayTextOf(evidenceDate)},
         {26, Ph::UnderLock, rules::trimmedBox(leftoverNo)},
         {27, Ph::UnderLock, dayTextOf(leftoverDate)},
         {28, Ph::UnderLock, dayTextOf(handOver)},
         {29, Ph::UnderLock, rules::trimmedBox(signerRank)},
         {30, Ph::UnderLock, rules::trimmedBox(signerName)},
         {31, Ph::UnderLock, rules::trimmedBox(signerPos)}})};
    return d;
}

} // namespace

// One const declaration, built at the first call and kept until the program ends, so references to
// it stay valid for any form that holds one.
const DocumentDef& f3_9() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::small_purchase
