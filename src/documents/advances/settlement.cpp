// The settlement of the cash advance: the borrower hands in the vouchers and the cash left over,
// the finance officer issues a receipt for each and the director decides. It shows the borrower and
// the finance officer of the cash-advance request and the loan contract's number and due date
// (printed only) and stores its own slices and the dates of its two receipts, which the summary
// report stores too (the later save wins).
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

// These values must agree with the page order of memoPages(); the print page is the third, after
// the borrower's page and the page for finance and director.
constexpr int kPage1 = 0, kPage2 = 1, kPrint = 2;

// A date slice as a date, today while it is blank.
Source sliceOrToday(const char* slice) {
    // Two tests are needed, since a value can be of the date type and still hold no valid date. A
    // stored due date is returned as it is; a blank one gives the day on which the source is run,
    // which is not written back. Only the pointer is captured, so callers must pass a string
    // literal or other text that lives as long as the definition.
    return [slice](const Context& c) {
        const db::Value v = c.slice(slice);
        return v.isDate() && v.toDate().isValid() ? v : today()(c);
    };
}

// The addition happens when the source is run, on the numbers then in the form: 4,500 and 500 give
// 5,000. The box names are copied into the lambda, as it is called long after the arguments are
// gone.
Source sum(const QString& a, const QString& b) {
    return [a, b](const Context& c) { return db::Value(c.form.numberOf(a) + c.form.numberOf(b)); };
}

// Adds the boxes first and then ties them together by their references. The part to change with
// most care is the group of three amounts: evidence and leftover are stored, total is derived, and
// page 2 repeats all three. Leave rules and links both change them, and each of those paths has to
// update the total and the copies on page 2 itself.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_7");
    d.title = QStringLiteral("ส่งหลักฐานชดใช้เงินยืมราชการ");
    d.pages = memoPages();

    // --- page 1: the borrower's memo
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("number", kPage1, B::slice("f3_7_number"), QStringLiteral("ที่")));
    const BoxRef memoDate = d.add(dateSlice("memo_date", kPage1, "f3_7_date", QStringLiteral("วันที่")));
    const TextRef subject = d.add(Text{
        kPage1, memoDate, QStringLiteral("เรื่อง  ส่งหลักฐานชดใช้เงินยืมราชการ"), {}, QStringLiteral("subject")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("f3_7_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    Box grant = printedText(
        "granting", kPage1, QStringLiteral("ตามที่"), [](const Context& c) { return db::Value(c.school()); },
        200);
    const BoxRef granting = d.add(grant);
    const BoxRef plan =
        d.add(printedText("plan", kPage1, QStringLiteral("ได้อนุมัติให้ข้าพเจ้ายืมเงินเพื่อเป็นค่าใช้จ่าย  แผนงาน"),
                          rules::sliceOf("krongkan_plan"), 70));
    const BoxRef project = d.add(printedText("project", kPage1, QStringLiteral("งาน/โครงการ"),
                                             rules::sliceOf("krongkan_project"), 70));
    const BoxRef clause =
        d.add(printedText("clause", kPage1, QStringLiteral("ข้อที่"), rules::sliceOf("plan_clause"), 5));
    // Has the same label as the clause before it but its own slice. The value dialog and the links
    // below fill only the other one, so this box keeps what was typed.
    const BoxRef clause2 = d.add(text("clause2", kPage1, B::slice("f3_7_clause2"), QStringLiteral("ข้อที่")));
    const BoxRef advance = d.add(
        printedOnly(money("advance", kPage1, B::none(), QStringLiteral("เป็นเงิน")), rules::field("sum2")));
    // Read from the loan contract's slice, with today standing in while that is blank. As the box
    // is not in the save list, neither today's date nor a changed one gets back into the contract.
    const BoxRef dueDate =
        d.add(printedOnly(date("due_date", kPage1, B::none(), QStringLiteral("บาท  และกำหนดใช้คืนภายในวันที่")),
                          sliceOrToday("f3_6_due_date")));
    const BoxRef contract = d.add(printedText("contract_no", kPage1, QStringLiteral("ตามสัญญายืมเงินเลขที่"),
                                              rules::sliceOf("f3_6_number"), 25));
    const BoxRef further =
        d.add(dateSlice("further_date", kPage1, "f3_7_further_date", QStringLiteral("ลงวันที่")));
    const TextRef done = d.add(
        Text{kPage1,
             further,
             QStringLiteral(
                 "นั้น  บัดนี้ได้ดำเนินการโครงการเสร็จสิ้นแล้ว  จึงขอส่งหลักฐานเพื่อชดใช้เงินยืม  พร้อมงบหน้าสรุปค่าใช้จ่าย  ดังนี้"),
             {},
             QStringLiteral("done")});
    // This amount and the leftover cash are the two that are stored. No default is given for
    // either, and the links offer sum2 as a value for both.
    const BoxRef evidence = d.add(amountSlice("evidence", kPage1, "f3_7_evidence_amount",
                                              QStringLiteral("1. ใบสำคัญคู่จ่าย / เอกสารหลักฐาน"), {}));
    d.add(Text{kPage1, evidence, QStringLiteral("บาท"), {}});
    const BoxRef leftover =
        d.add(amountSlice("leftover", kPage1, "f3_7_leftover", QStringLiteral("2. เงินสดเหลือจ่าย"), {}));
    d.add(Text{kPage1, leftover, QStringLiteral("บาท"), {}});
    // Not stored: on opening, it is worked out again from the two boxes above, so a saved total
    // can never disagree with its parts.
    const BoxRef total = d.add(printedOnly(
        money("total", kPage1, B::none(), QStringLiteral("รวมที่ส่งล้างหนี้ครั้งนี้")), sum(evidence, leftover)));
    d.add(Text{kPage1, total, QStringLiteral("บาท"), {}});
    const TextRef closing = d.add(
        Text{kPage1, total, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติ"), {}, QStringLiteral("closing")});
    // Held in a local first, because the tip has to be set before d.add takes the box. The three
    // borrower boxes start from the cash-advance request and are not saved by this document.
    Box brr = printedText("borrower_rank", kPage1, {}, rules::sliceOf("f3_4_borrower_rank"), 30);
    brr.tip = kRankTip;
    const BoxRef borrowerRank = d.add(brr);
    const BoxRef borrowerName =
        d.add(printedText("borrower_name", kPage1, {}, rules::sliceOf("f3_4_borrower_name"), 60));
    const BoxRef borrowerPos = d.add(printedText("borrower_pos", kPage1, QStringLiteral("ตำแหน่ง"),
                                                 rules::sliceOf("f3_4_borrower_pos"), 70));
    const BoxRef borrowerDate = d.add(dateSlice("borrower_date", kPage1, "f3_7_borrower_date", {}));
    d.signers.push_back({.id = QStringLiteral("borrower"),
                         .page = kPage1,
                         .caption = QStringLiteral("ลงชื่อ") + QString(95, u'.') + QStringLiteral("ผู้ยืม"),
                         .rank = borrowerRank,
                         .name = borrowerName,
                         .position = borrowerPos,
                         .date = borrowerDate,
                         .bracket = Signer::Bracket::RankAndName});

    // --- page 2: the finance officer's note and the director's decision
    const BoxRef noteTo = d.add(text("finance_addressee", kPage2, B::slice("f3_7_finance_addressee"),
                                     QStringLiteral("เรียน"), rules::address("admin2")));
    const TextRef checked = d.add(Text{kPage2,
                                       noteTo,
                                       QStringLiteral("ได้ตรวจสอบหลักฐานถูกต้องแล้ว  จึงออกหลักฐานรับไว้ดังนี้"),
                                       {},
                                       QStringLiteral("checked")});
    // Page 1's three amounts again, shown only; they follow page 1 (the fills below).
    auto shownAmount = [&d](const char* id, const QString& label, const BoxRef& of) {
        // The source reads the box on page 1 and there is no slice, so the amount exists once in
        // storage. Being read only, the copy cannot be edited into a difference. The lambda holds
        // d by reference and is usable only while build() runs.
        Box b = printedOnly(money(id, kPage2, B::none(), label), rules::boxOf(of));
        b.readOnly = true;
        b.rowStart = true;
        b.tip = QStringLiteral("Link จากสรุปค่าใช้จ่าย หน้า 1 F2");
        return d.add(b);
    };
    const BoxRef evidenceShown = shownAmount("evidence_shown", QStringLiteral("1. ใบสำคัญคู่จ่าย"), evidence);
    const BoxRef evidenceNo = d.add(text("evidence_no", kPage2, B::slice("f3_7_evidence_receipt"),
                                         QStringLiteral("บาท  ใบรับใบสำคํญเลขที่")));
    const BoxRef evidenceDate =
        d.add(dateSlice("evidence_date", kPage2, "f3_7_evidence_receipt_date", QStringLiteral("ลงวันที่")));
    const BoxRef leftoverShown = shownAmount("leftover_shown", QStringLiteral("2. เงินสดเหลือจ่าย"), leftover);
    const BoxRef leftoverNo = d.add(text("leftover_no", kPage2, B::slice("f3_7_leftover_receipt"),
                                         QStringLiteral("บาท  ใบเสร็จรับเงินเลขที่")));
    const BoxRef leftoverDate =
        d.add(dateSlice("leftover_date", kPage2, "f3_7_leftover_receipt_date", QStringLiteral("ลงวันที่")));
    const BoxRef totalShown = shownAmount("total_shown", QStringLiteral("รวมทั้งสิ้น"), total);
    d.add(Text{kPage2, totalShown, QStringLiteral("บาท"), {}});
    d.add(Text{kPage2, totalShown, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติ"), {}});
    // Whatever changes an amount of page 1 shows it on page 2 too.
    const auto shown = [evidenceShown, leftoverShown, totalShown, evidence, leftover,
                        total](std::vector<Fill> fills) {
        // The three copies go at the end because fills run in order: placed before the caller's
        // own fills, they would show the amounts from before the change. The list is taken by
        // value, so the caller's list is not altered.
        fills.push_back({evidenceShown, rules::boxOf(evidence)});
        fills.push_back({leftoverShown, rules::boxOf(leftover)});
        fills.push_back({totalShown, rules::boxOf(total)});
        return fills;
    };
    // Finance officer's rank, name and position come from the cash-advance request, as the
    // borrower's do. They can be changed for the printout through the picker, but the save list
    // leaves them out.
    Box frr = printedText("finance_rank", kPage2, {}, rules::sliceOf("f3_4_finance_rank"), 30);
    frr.tip = kRankTip;
    const BoxRef financeRank = d.add(frr);
    const BoxRef financeName =
        d.add(printedText("finance_name", kPage2, {}, rules::sliceOf("f3_4_finance_name"), 60));
    const BoxRef financePos =
        d.add(printedText("finance_pos", kPage2, {}, rules::sliceOf("f3_4_finance_pos"), 60));
    const BoxRef financeDate = d.add(dateSlice("finance_date", kPage2, "f3_7_finance_date", {}));
    d.signers.push_back({.id = QStringLiteral("finance"),
                         .page = kPage2,
                         .caption = kSignatureLine,
                         .rank = financeRank,
                         .name = financeName,
                         .position = financePos,
                         .date = financeDate,
                         .bracket = Signer::Bracket::RankAndName});
    const TextRef opinion = d.add(Text{
        kPage2, financeDate, QStringLiteral("ความคิดเห็นของผู้บริหารสถานศึกษา"), {}, QStringLiteral("opinion")});
    // The result carries both the box, used for the flags and the print slot, and a ready save
    // entry, which is added to the save list separately at the end.
    const Digit decision = addDigit(d, "decision", kPage2, "f3_7_decision", {},
                                    {QStringLiteral("อนุมัติ"), QStringLiteral("ไม่อนุมัติ")}, 1);
    const auto [director, directorDate] = addDatedDirector(d, kPage2, "f3_7");
    // Relies on addDatedDirector having just pushed the director as the last signer. Another
    // signer pushed in between would get the bracket instead.
    d.signers.back().bracket = Signer::Bracket::RankAndName;

    const MemoPrint print = addMemoPrintPage(d, kPrint);

    // The total follows the evidence and the cash; a new total is all evidence, no cash.
    d.leaves.push_back({evidence, shown({{total, sum(evidence, leftover)}})});
    // With evidence at 4,500 and the cash changed to 300, total becomes 4,800, and the copies on
    // page 2 then show 4,500, 300 and 4,800.
    d.leaves.push_back({leftover, shown({{total, sum(evidence, leftover)}})});
    // Here the total was typed and the parts have to follow. Evidence must be filled before
    // leftover, because the second rule recognises a new total by finding it already in the
    // evidence box. In the other order the cash would be kept and the parts would add up to more
    // than the total.
    d.leaves.push_back({total, shown({{evidence,
                                       [evidence, leftover, total](const Context& c) {
                                           const Decimal t = c.form.numberOf(total);
                                           // Tells a typed total from an untouched one. With 4,500
                                           // and 500, a total of 5,000 equals the sum and evidence
                                           // stays 4,500; a total of 6,000 does not, and evidence
                                           // becomes 6,000.
                                           return t == c.form.numberOf(evidence) + c.form.numberOf(leftover)
                                                      ? c.form.value(evidence)
                                                      : db::Value(t);
                                       }},
                                      {leftover, [evidence, leftover, total](const Context& c) {
                                           // The evidence box was just set to a new total: the cash goes to
                                           // 0.
                                           const Decimal t = c.form.numberOf(total);
                                           // Continues the example: evidence is now 6,000 and
                                           // equals the total, the cash is still 500, so it is set
                                           // to 0. With the total untouched at 5,000, evidence is
                                           // 4,500, the first test fails and the 500 stays. Cash
                                           // that is already zero is returned unchanged.
                                           return t == c.form.numberOf(evidence) &&
                                                          !c.form.numberOf(leftover).isZero() &&
                                                          t != c.form.numberOf(evidence) +
                                                                   c.form.numberOf(leftover)
                                                      ? db::Value(Decimal())
                                                      : c.form.value(leftover);
                                       }}})});

    // --- buttons
    d.add(dateButtons(memoDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    // Sets seven dates on both pages at once, the due date among them. That one changes on the
    // form and in the printout only, since it belongs to the loan contract.
    d.add(copyDate(memoDate, kPage1,
                   {dueDate, further, borrowerDate, financeDate, directorDate, evidenceDate, leftoverDate}));
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(officeLineButtons(kPage1, office));
    // Whoever is chosen here replaces the borrower in the boxes and on paper, while the stored
    // borrower of the cash-advance request stays as it was.
    d.add(personPicker("borrower_staff", kPage1, kinds::staff(), {}, kStaffTip, borrowerRank, borrowerName,
                       borrowerPos));
    for (const BoxRef& day : {borrowerDate, further, dueDate})
        d.add(dateButtons(day, kPage1, {DateButton::Server}, kServerTip + u' '));
    // The fills name the three plan boxes only. The advance is copied by link_advance and
    // link_all, and the amounts handed in are not touched by this list.
    d.add(valueDialogButton(kPage1, advance,
                            {{plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")}}));
    d.add(printAll(kPage1));
    d.add(viewer());
    d.add(personPicker("finance_staff", kPage2, kinds::staff(), {}, kStaffTip, financeRank, financeName,
                       financePos));
    d.add(directorButtons(kPage2, director));
    // Fills the position alone, so it can be changed without replacing the rank and name that
    // finance_staff sets.
    d.add(personPicker("finance_pos_pick", kPage2, kinds::staff(), {}, kStaffTip, {}, {}, financePos));
    d.add(personPicker("note_addressee_pick", kPage2, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"),
                       {}, {}, noteTo));
    for (const BoxRef& day : {financeDate, directorDate, evidenceDate, leftoverDate})
        d.add(dateButtons(day, kPage2, {DateButton::Server}));

    // --- link lists
    const QString memo = QStringLiteral("รายงานขอซื้อ"), request = QStringLiteral("ขอนุมัติยืมเงิน"),
                  loan = QStringLiteral("สัญญาการยืมเงิน");
    // Each row carries the name of the document it takes its values from, as this form draws on
    // three. The parameters are by value and moved on, so the lists shared by several links stay
    // intact.
    auto row = [](const QString& name, std::vector<std::pair<QString, Source>> columns,
                  std::vector<Fill> copies) {
        return LinkRow{.name = name, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // Goes through the same source as the due date box, so the date shown in the list and the date
    // copied are the same, also when the contract has none and today is used.
    const Source dueText = [](const Context& c) {
        return db::Value(datetocw(sliceOrToday("f3_6_due_date")(c).toDate()));
    };
    const std::vector<Fill> planFills = {{plan, rules::sliceOf("krongkan_plan")},
                                         {project, rules::sliceOf("krongkan_project")},
                                         {clause, rules::sliceOf("plan_clause")}};
    // These are the purchase's responsible person, not the f3_4 slices the boxes start from. Using
    // the link can therefore change the name shown; it is not saved, but it is printed.
    const std::vector<Fill> borrower = {{borrowerRank, responsibleRank()},
                                        {borrowerName, responsibleName()},
                                        {borrowerPos, responsiblePosition()}};
    // The same slices that the boxes start from, so this link undoes a choice made with the staff
    // picker.
    const std::vector<Fill> finance = {{financeRank, rules::sliceOf("f3_4_finance_rank")},
                                       {financeName, rules::sliceOf("f3_4_finance_name")},
                                       {financePos, rules::sliceOf("f3_4_finance_pos")}};
    // Called without the director's date, which f3_3 does pass.
    const std::vector<Fill> memoDirector = memoDirectorFills(director);
    const std::vector<Fill> contractFills = {{contract, rules::sliceOf("f3_6_number")},
                                             {dueDate, sliceOrToday("f3_6_due_date")}};
    // The memo's addressee goes to both the borrower's memo and the finance note. Evidence and
    // leftover are left out on purpose of this list's effect: no amount changes, so total and the
    // copies on page 2 need no update.
    std::vector<Fill> memoAll = {{number, rules::field("nonote")},
                                 {memoDate, rules::field("d_note")},
                                 {addressee, rules::sliceOf("nob_addressee")},
                                 {advance, rules::field("sum2")},
                                 {noteTo, rules::sliceOf("nob_addressee")}};
    for (const auto* group : {&planFills, &borrower, &memoDirector})
        memoAll.insert(memoAll.end(), group->begin(), group->end());
    // Three rows, each copying only what its own document supplies: the memo's head, plan and
    // people, then the finance officer, then the contract's number and due date. Taking one row
    // leaves the boxes of the other two alone.
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {row(memo, {}, memoAll), row(request, {}, finance), row(loan, {}, contractFills)}});
    addMemoHeadLinks(d, kPage1, number, memoDate, addressee);
    d.links.push_back({QStringLiteral("link_plan"),
                       kPage1,
                       plan,
                       {row(memo,
                            {{QStringLiteral("d_char70"), rules::sliceOf("krongkan_plan")},
                             {QStringLiteral("d_char70_1"), rules::sliceOf("krongkan_project")},
                             {QStringLiteral("d_char5"), rules::sliceOf("plan_clause")}},
                            planFills)}});
    // Number and due date are copied together, so the two always come from the same contract.
    d.links.push_back({QStringLiteral("link_contract"),
                       kPage1,
                       contract,
                       {row(loan,
                            {{QStringLiteral("d_char25"), rules::sliceOf("f3_6_number")},
                             {QStringLiteral("d_tday"), dueText}},
                            contractFills)}});
    d.links.push_back({QStringLiteral("link_advance"),
                       kPage1,
                       advance,
                       {row(memo, {{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                            {{advance, rules::field("sum2")}})}});
    // Copying sum2 into one part changes the total as well, so the link sets it in the same step
    // and passes through shown for page 2. The box is captured by value, because the braced list
    // it comes from is gone after the loop.
    for (const BoxRef& box : {evidence, leftover})
        d.links.push_back({QStringLiteral("link_") + box,
                           kPage1,
                           box,
                           {row(memo, {{QStringLiteral("d_num14_2"), rules::field("sum2")}},
                                shown({{box, rules::field("sum2")},
                                       {total, [box, evidence, leftover](const Context& c) {
                                            // Uses sum2 for the part being filled and reads only
                                            // the other part from the form, so the result does not
                                            // depend on whether the box was already written. With
                                            // sum2 at 5,000, evidence at 4,500 and leftover at
                                            // 200, the evidence link gives 5,200 and the leftover
                                            // link 9,500.
                                            const Decimal s = c.field("sum2").toNumber();
                                            return db::Value(box == evidence ? s + c.form.numberOf(leftover)
                                                                             : c.form.numberOf(evidence) + s);
                                        }}}))}});
    d.links.push_back({QStringLiteral("link_borrower"),
                       kPage1,
                       borrowerName,
                       {row(memo,
                            {{QStringLiteral("d_char30"), responsibleRank()},
                             {QStringLiteral("d_char60"), responsibleName()},
                             {QStringLiteral("d_char70"), responsiblePosition()}},
                            borrower)}});
    d.links.push_back({QStringLiteral("link_note_addressee"),
                       kPage2,
                       noteTo,
                       {row(memo, {{QStringLiteral("d_char70"), rules::sliceOf("nob_addressee")}},
                            {{noteTo, rules::sliceOf("nob_addressee")}})}});
    // Takes the row of the cash-advance request, not of the memo, because the finance officer is
    // held in the f3_4 slices.
    d.links.push_back({QStringLiteral("link_finance"),
                       kPage2,
                       financeName,
                       {row(request,
                            {{QStringLiteral("d_char30"), rules::sliceOf("f3_4_finance_rank")},
                             {QStringLiteral("d_char60"), rules::sliceOf("f3_4_finance_name")},
                             {QStringLiteral("d_char70"), rules::sliceOf("f3_4_finance_pos")}},
                            finance)}});
    d.links.push_back(memoDirectorLink(kPage2, director, memoDirector));

    // --- element flags: 1-19 on page 1, 20-33 on page 2 (31 the director's date)
    for (const Anchor& a : std::vector<Anchor>{office, number, memoDate, subject, addressee, granting, plan,
                                               project, clause, advance, dueDate, contract, further, done,
                                               evidence, leftover, total, closing, borrowerName})
        d.flag(kPage1, a);
    // Numbering goes on from page 1, so noteTo is 20 and the director's date 31. Reordering the
    // list changes the numbers.
    for (const Anchor& a :
         std::vector<Anchor>{noteTo, checked, evidenceNo, leftoverNo, financeName, financePos, financeDate,
                             opinion, decision.box, director.name, director.pos1, directorDate})
        d.flag(kPage2, a);
    // Added after the list, so the two receipt dates become 32 and 33 and the numbers before them
    // stay as they are.
    d.flag(kPage2, evidenceDate);
    d.flag(kPage2, leftoverDate);
    (void)clause2;

    // Nineteen boxes, and the decision follows as the twentieth entry. Total and its copies are
    // missing because they can be worked out again; borrower, finance officer, contract number and
    // due date are missing because other documents own their slices.
    for (const BoxRef& b : {number, memoDate, clause2, further, directorDate, evidence, addressee, leftover,
                            borrowerDate, noteTo, financeDate, director.rank, director.name, director.pos1,
                            director.pos2, evidenceNo, leftoverNo, evidenceDate, leftoverDate})
        d.save.push_back(SaveItem::box(b));
    // Uses the entry made by addDigit instead of SaveItem::box.
    d.save.push_back(decision.save);

    d.settings = {QStringLiteral("p_f3_7"), {print.mode, print.emblem}};
    // Advance and total each feed two slots, 17 with 25 and 18 with 28, as an amount and in words.
    // Both read the same box, so the two forms agree. The values come from the form at printing,
    // which is how changed but unsaved boxes get onto the paper.
    d.prints = {memoPrint("re3_7", print,
                          {{11, Ph::UnderLock, rules::trimmedBox(office)},
                           {12, Ph::UnderLock, rules::trimmedBox(granting)},
                           {13, Ph::UnderLock, rules::trimmedBox(plan)},
                           {14, Ph::UnderLock, rules::trimmedBox(project)},
                           {15, Ph::UnderLock, rules::trimmedBox(clause)},
                           {16, Ph::UnderLock, rules::trimmedBox(contract)},
                           {17, Ph::UnderLock, amountOf(advance)},
                           {18, Ph::UnderLock, amountOf(total)},
                           {19, Ph::UnderLock, rules::trimmedBox(borrowerRank)},
                           {20, Ph::UnderLock, rules::trimmedBox(borrowerName)},
                           {21, Ph::UnderLock, rules::trimmedBox(borrowerPos)},
                           {22, Ph::UnderLock, rules::trimmedBox(financeRank)},
                           {23, Ph::UnderLock, rules::trimmedBox(financeName)},
                           {24, Ph::UnderLock, rules::trimmedBox(financePos)},
                           {25, Ph::UnderLock, wordsOf(advance)},
                           {26, Ph::UnderLock, rules::option(decision.box)},
                           {27, Ph::UnderLock, dayTextOf(dueDate)},
                           {28, Ph::UnderLock, wordsOf(total)}})};
    return d;
}

} // namespace

// One shared definition, made on the first call. The sources in it captured their box names by
// value, so none of them refers to the locals of build() after it has returned.
const DocumentDef& f3_7() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::advances
