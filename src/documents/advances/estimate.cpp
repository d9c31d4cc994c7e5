// The estimate of the advance: the responsible person of the request memo estimates the purchase
// from the case's lines, 20 a page, with the total in words, and signs as the borrower. It stores
// the borrower's date alone.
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

// Positions in the page list below, in the same order. The boxes, buttons, link lists and flags
// are tied to their page by these numbers alone.
constexpr int kList = 0, kMore = 1, kPrint = 2;

// The case amount of the VAT mode in Thai words, worked out again at every activation.
Source caseWords() {
    // rules::caseAmount() returns a source, which is called at once with the same context. The
    // words box and its refill button both use this function, so they cannot give different
    // wordings.
    return [](const Context& c) { return db::Value(tmon(rules::caseAmount()(c).toNumber()).trimmed()); };
}

// The responsible person appears twice: as estimator on the first page and as borrower on the
// second. These are separate sets of boxes that start from the same sources, so changing the
// borrower leaves the estimator as it is. The boxes are added first because the signing block,
// pickers, link lists, flags and print slots refer to them.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_5");
    d.title = QStringLiteral("แบบประมาณการยืมเงิน");
    d.pages = {{QStringLiteral("รายการ F2"), &kinds::caseLinesPage(), dotted(groupedPriceCaptions())},
               {QStringLiteral("รายการต่อ F3")},
               {QStringLiteral("บันทึก/พิมพ์ F4"), &kinds::savePrintPage()}};

    d.add(caseIdBox(kList));
    const BoxRef office = d.add(officeLine(kList));
    Box er = printedText("estimator_rank", kList, QStringLiteral("ด้วยข้าพเจ้า"), responsibleRank(), 30);
    er.tip = kRankTip;
    const BoxRef estimatorRank = d.add(er);
    const BoxRef estimatorName = d.add(printedText("estimator_name", kList, {}, responsibleName(), 60));
    const BoxRef estimatorPos =
        d.add(printedText("estimator_pos", kList, QStringLiteral("ตำแหน่ง"), responsiblePosition(), 60));
    // This text has an id, and its reference is kept, because it gets an element flag of its own
    // further down, as does the text after the memo's date. The plain texts without an id have no
    // flag.
    const TextRef role =
        d.add(Text{kList, estimatorPos, QStringLiteral("ผู้รับผิดชอบการจัดซื้อพัสดุ"), {}, QStringLiteral("role")});
    // The date has no binding: it comes from the memo's date field and is only printed, so
    // altering it here does not alter the memo.
    const BoxRef memoDate = d.add(
        printedOnly(date("memo_date", kList, B::none(),
                         QStringLiteral("ขอประมาณการค่าใช้จ่ายในการจัดซื้อพัสดุ  รายละเอียดตามรายงานขอซื้อ  ลงวันที่")),
                    rules::field("d_note")));
    const TextRef attached =
        d.add(Text{kList, memoDate, QStringLiteral("ที่แนบนั้นดังนี้"), {}, QStringLiteral("attached")});
    d.add(Text{kList, memoDate, QStringLiteral("จำนวนเงิน/วงเงินงบประมาณฯ"), {}});
    // The label opens a bracket that the text anchored behind the box closes; the two belong
    // together.
    Box wordsBox = printedText("words", kList, QStringLiteral("ยอดเงิน  ตัวอักษร ("), caseWords(), 200);
    const BoxRef words = d.add(wordsBox);
    d.add(Text{kList, words, QStringLiteral(")"), {}});

    // The one box of this form that is stored. It has no label because the signing block below
    // supplies the caption.
    const BoxRef signDate = d.add(dateSlice("signer_date", kMore, "f3_5_signer_date", {}));
    Box br = printedText("borrower_rank", kMore, {}, responsibleRank(), 30);
    br.tip = kRankTip;
    const BoxRef borrowerRank = d.add(br);
    const BoxRef borrowerName = d.add(printedText("borrower_name", kMore, {}, responsibleName(), 60));
    d.signers.push_back({.id = QStringLiteral("borrower"),
                         .page = kMore,
                         .caption = QStringLiteral("ลงชื่อ") + QString(95, u'.') + QStringLiteral("ผู้ยืม"),
                         .rank = borrowerRank,
                         .name = borrowerName,
                         .date = signDate,
                         .bracket = Signer::Bracket::RankAndName});

    // The references returned here go both into the kept settings and into the print path, so what
    // is remembered is what steers the print.
    const ItemPages pages = addItemPagesPage(d, kPrint);

    d.add(officeLineButtons(kList, office));
    d.add(dateButtons(memoDate, kList, {DateButton::Server}, kServerTip + u' '));
    d.add(valueDialogButton(kList, words, {{words, caseWords()}}));
    d.add(printAll(kList));
    d.add(dateButtons(signDate, kMore, {DateButton::Server}));
    // This picker and the next fill the same two boxes from different lists, so the later choice
    // replaces the earlier one. The last target stays empty because the borrower's block has no
    // box for a position.
    d.add(personPicker("borrower_officer", kMore, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       borrowerRank, borrowerName, {}));
    d.add(
        personPicker("borrower_staff", kMore, kinds::staff(), {}, kStaffTip, borrowerRank, borrowerName, {}));

    const QString memo = QStringLiteral("รายงานขอซื้อ");
    // Shared by the estimator's own link and by link_all, as is the borrower's list, so both ways
    // copy the same values.
    const std::vector<Fill> estimator = {{estimatorRank, responsibleRank()},
                                         {estimatorName, responsibleName()},
                                         {estimatorPos, responsiblePosition()}};
    const std::vector<Fill> borrower = {{borrowerRank, responsibleRank()}, {borrowerName, responsibleName()}};
    d.links.push_back({QStringLiteral("link_estimator"),
                       kList,
                       estimatorName,
                       {LinkRow{.name = memo,
                                .columns = {{QStringLiteral("d_char30"), responsibleRank()},
                                            {QStringLiteral("d_char60"), responsibleName()},
                                            {QStringLiteral("d_char60_1"), responsiblePosition()}},
                                .copies = estimator}}});
    d.links.push_back({QStringLiteral("link_date"),
                       kList,
                       memoDate,
                       {LinkRow{.name = memo,
                                .columns = {{QStringLiteral("d_tday"), rules::shownDate("d_note")}},
                                .copies = {{memoDate, rules::field("d_note")}}}}});
    d.links.push_back({QStringLiteral("link_borrower"),
                       kMore,
                       borrowerName,
                       {LinkRow{.name = memo,
                                .columns = {{QStringLiteral("d_char30"), responsibleRank()},
                                            {QStringLiteral("d_char60"), responsibleName()}},
                                .copies = borrower}}});
    // Starts as a copy, so the estimator's own list stays at three fills while this one grows to
    // six: three for the estimator, the memo's date and two for the borrower.
    std::vector<Fill> all = estimator;
    all.push_back({memoDate, rules::field("d_note")});
    all.insert(all.end(), borrower.begin(), borrower.end());
    d.links.push_back({QStringLiteral("link_all"), kList, {}, {LinkRow{.name = kReceipt, .copies = all}}});

    // --- element flags: 1-6 on page 1, 7 and 8 the borrower's block
    for (const Anchor& a : std::vector<Anchor>{office, estimatorName, attached, role, memoDate, words})
        d.flag(kList, a);
    // No number is passed to d.flag(), so the order of the calls matters: the name has to come
    // before the date to be flag 7, with the date as flag 8.
    d.flag(kMore, borrowerName);
    d.flag(kMore, signDate);

    d.save = {SaveItem::box(signDate)};
    d.settings = {QStringLiteral("p_f3_5"), {pages.mode, pages.vat, pages.numbers, pages.signature}};
    // Slots 11 and 12 read the estimator's boxes, 36 and 37 the borrower's. If another borrower is
    // picked, only the latter two change on paper.
    PrintPath p = itemPagesPrint("re3_5", pages,
                                 {{11, Ph::Before, rankAndName(estimatorRank, estimatorName)},
                                  {12, Ph::Before, rules::trimmedBox(estimatorPos)},
                                  {28, Ph::Before, rules::trimmedBox(office)},
                                  {31, Ph::Before, dayTextOf(memoDate)},
                                  {32, Ph::Before, rules::trimmedBox(words)},
                                  {36, Ph::Before, rules::trimmedBox(borrowerRank)},
                                  {37, Ph::Before, rules::trimmedBox(borrowerName)}});
    d.prints = {p};
    return d;
}

} // namespace

// Built once at the first call and shared afterwards; the values of a case come in through the
// sources.
const DocumentDef& f3_5() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::advances
