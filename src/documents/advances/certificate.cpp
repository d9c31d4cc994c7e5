// The payer's certificate pasted to the seller's receipt: the amount of the receipt handed in, one
// voucher, the amount paid and the payer's signature. Of what it shows it stores the payer's date
// alone; the amounts and the payer are taken afresh at every opening.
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

// Indexes into the two entries of d.pages below, in the same order.
constexpr int kData = 0, kPrint = 1;

// The borrower's date on the cash-advance request, today while it is blank.
Source borrowerDate() {
    // The slice is read when the source is called, not when the form is declared, so it gives the
    // borrower's date as it stands then. isDate() is tested first because toDate() throws on a
    // value of another kind. A text, a logical false or a null date all lead to today; a valid
    // stored date is returned unchanged.
    return [](const Context& c) {
        const db::Value v = c.slice("f3_4_borrower_date");
        return v.isDate() && v.toDate().isValid() ? v : today()(c);
    };
}

DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_8");
    d.title = QStringLiteral("ใบแนบใบสำคัญติดใบเสร็จค่าจัดซื้อพัสดุ");
    d.pages = {{QStringLiteral("รายการ F2")}, {QStringLiteral("บันทึก/พิมพ์ F3"), &kinds::savePrintPage()}};

    d.add(Text{kData, {}, d.title, {}});
    d.add(caseIdBox(kData));
    // B::none() ties the amount to no slice, and both amounts on the page take caseAmount(). The
    // buttons and links below offer sum2 in its place.
    const BoxRef receipt = d.add(printedOnly(
        money("receipt_amount", kData, B::none(), QStringLiteral("ข้าพเจ้าได้นำใบเสร็จ  การจัดซื้อพัสดุครั้งนี้  จำนวน")),
        rules::caseAmount()));
    d.add(Text{kData, receipt, QStringLiteral("บาท"), {}});
    const TextRef voucher = d.add(Text{kData,
                                       receipt,
                                       QStringLiteral("จำนวนเงินตามใบสำคัญรับเงิน  จำนวน  1  ฉบับ"),
                                       {},
                                       QStringLiteral("voucher")});
    const BoxRef paid = d.add(
        printedOnly(money("paid_amount", kData, B::none(), QStringLiteral("ข้าพเจ้าได้จ่ายเงินแล้วเป็นจำนวนเงิน")),
                    rules::caseAmount()));
    d.add(Text{kData, paid, QStringLiteral("บาท"), {}});
    // These are the slices in which the advance request saves its borrower, so a slice renamed
    // there has to be renamed here, in the fills and in the link columns too.
    Box pr = printedText("payer_rank", kData, {}, rules::sliceOf("f3_4_borrower_rank"), 30);
    pr.tip = kRankTip;
    const BoxRef payerRank = d.add(pr);
    const BoxRef payerName =
        d.add(printedText("payer_name", kData, {}, rules::sliceOf("f3_4_borrower_name"), 60));
    const BoxRef payerPos = d.add(
        printedText("payer_pos", kData, QStringLiteral("ตำแหน่ง"), rules::sliceOf("f3_4_borrower_pos"), 70));
    // The one box of the data page with a slice belonging to this form, and so the only item of
    // d.save.
    const BoxRef payerDate = d.add(dateSlice("payer_date", kData, "f3_8_date", {}));
    d.signers.push_back({.id = QStringLiteral("payer"),
                         .page = kData,
                         .caption = kSignatureLine + QStringLiteral("ผู้จ่ายเงิน"),
                         .rank = payerRank,
                         .name = payerName,
                         .position = payerPos,
                         .date = payerDate,
                         .bracket = Signer::Bracket::RankAndName});

    d.add(printChoicesHeading(kPrint));
    const BoxRef mode = d.add(printModeBox(kPrint));
    d.add(printButtons(kPrint));

    d.add(valueDialogButton(kData, paid, {{receipt, rules::field("sum2")}, {paid, rules::field("sum2")}}));
    // A payer picked here reaches the print, whose slots read these boxes, but is not stored: at
    // the next opening the borrower of the request stands here again.
    d.add(personPicker("payer_staff", kData, kinds::staff(), {}, kStaffTip, payerRank, payerName, payerPos));
    d.add(dateButtons(payerDate, kData, {DateButton::Server}));
    d.add(printAll(kData));

    // The links draw on two documents: the amounts are listed under the purchase report and the
    // payer under the advance request.
    const QString memo = QStringLiteral("รายงานขอซื้อ"), request = QStringLiteral("ขออนุมัติยืมเงิน");
    const std::vector<Fill> payer = {{payerRank, rules::sliceOf("f3_4_borrower_rank")},
                                     {payerName, rules::sliceOf("f3_4_borrower_name")},
                                     {payerPos, rules::sliceOf("f3_4_borrower_pos")},
                                     {payerDate, borrowerDate()}};
    for (const BoxRef& box : {receipt, paid})
        d.links.push_back({QStringLiteral("link_") + box,
                           kData,
                           box,
                           {LinkRow{.name = memo,
                                    .columns = {{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                                    .copies = {{box, rules::field("sum2")}}}}});
    // The date column shows the date written out by datetocw, while the copy puts the date value
    // itself in the box. Both go through borrowerDate(), so while the request has no date the row
    // shows today and copies today.
    d.links.push_back(
        {QStringLiteral("link_payer"),
         kData,
         payerName,
         {LinkRow{
             .name = request,
             .columns = {{QStringLiteral("d_char30"), rules::sliceOf("f3_4_borrower_rank")},
                         {QStringLiteral("d_char60"), rules::sliceOf("f3_4_borrower_name")},
                         {QStringLiteral("d_char70"), rules::sliceOf("f3_4_borrower_pos")},
                         {QStringLiteral("d_tday"),
                          [](const Context& c) { return db::Value(datetocw(borrowerDate()(c).toDate())); }}},
             .copies = payer}}});
    // Two rows, one for each source document, so the amounts and the payer remain separate entries
    // even in the link that covers the whole page.
    d.links.push_back(
        {QStringLiteral("link_all"),
         kData,
         {},
         {LinkRow{.name = memo, .copies = {{receipt, rules::field("sum2")}, {paid, rules::field("sum2")}}},
          LinkRow{.name = request, .copies = payer}}});

    // Their order sets the flag numbers, from 1 for the receipt to 5 for the payer's date; slot 6
    // hands the flags to the layout.
    for (const Anchor& a : std::vector<Anchor>{receipt, voucher, paid, payerName, payerDate})
        d.flag(kData, a);

    d.save = {SaveItem::box(payerDate)};
    d.settings = {QStringLiteral("p_f3_8"), {mode}};
    PrintPath p;
    p.id = QStringLiteral("certificate");
    p.layouts = {QStringLiteral("re3_8")};
    p.lock = false; // the print takes no lock and writes nothing
    // The slots are all filled in the Before phase, as this path takes no lock under which they
    // could be filled. Slots 12 and 16 read the same paid box, as figures and as words, so the two
    // agree on paper even after the amount is changed by hand.
    p.values = {{5, Ph::Before, rules::printMode(mode)},
                {6, Ph::Before, rules::flags()},
                {11, Ph::Before, amountOf(receipt)},
                {12, Ph::Before, amountOf(paid)},
                {13, Ph::Before, rules::trimmedBox(payerRank)},
                {14, Ph::Before, rules::trimmedBox(payerName)},
                {15, Ph::Before, rules::trimmedBox(payerPos)},
                {16, Ph::Before, wordsOf(paid)}};
    d.prints = {p};
    return d;
}

} // namespace

// The same single instance is handed out at each call, made at the first one.
const DocumentDef& f3_8() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::advances
