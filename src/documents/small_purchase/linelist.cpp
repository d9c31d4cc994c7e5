// The line-list attachment of the small-purchase request memo: the memo's heading values and the
// project's figures (printed only), the case's lines 20 a page with the page totals, the evaluation
// criterion and the supplies officer's date (the two values it stores).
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

// Zero-based indexes into d.pages, used wherever a box, text, button, link list or flag names its
// page. They must follow the order of the entries build() gives d.pages: a page inserted before
// the last one shifts kPrint and all that is placed by it.
constexpr int kList = 0, kMore = 1, kPrint = 2;

// The memo's year text, "25" + the working year while the memo has not stored it.
Source yearOrWorking() {
    // Trimming serves the test alone: a stored year is returned as it stands, spaces included,
    // while an empty or all-space one gives way to "25" + yy. With a yy of "69" the result is
    // "2569", as long as the year box is wide.
    return [](const Context& c) {
        const QString stored = c.slice("f3_1_year").toText();
        return db::Value(stored.trimmed().isEmpty() ? QStringLiteral("25") + c.yy() : stored);
    };
}

// The memo's item count, the case's numbered lines while it is 0.
Source countOrLines() {
    return [](const Context& c) {
        // order1 wins when it holds a number other than zero. Null and 0 both fall through to
        // order, which is passed on as read: order1 = 0 with order = 12 gives 12, order1 = 3 gives
        // 3.
        const db::Value v = c.field("order1");
        return v.isNumber() && !v.toNumber().isZero() ? v : c.field("order");
    };
}

// Builds the declaration from the boxes outward. d.add returns a reference, and the signer,
// buttons, link lists, flags, save list and print slots name boxes by these references, so a box
// must be added before anything that uses it. What the document writes is listed in d.save near
// the end.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_2");
    d.title = QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความ");
    d.pages = {{QStringLiteral("รายการ F2"), &kinds::caseLinesPage(), dotted(groupedPriceCaptions())},
               {QStringLiteral("รายการต่อ F3")},
               {QStringLiteral("บันทึก/พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1: printed only, from the request memo
    d.add(caseIdBox(kList));
    const BoxRef office = d.add(officeLine(kList));
    // With no binding the box has nowhere to store its value. It is filled from nonote, and the
    // print slot further down reads the box and not the case, so whatever stands in the box is
    // what gets printed.
    Box no = printedOnly(text("memo_no", kList, B::none(), QStringLiteral("รายละเอียดแนบท้ายบันทึกข้อความ ที่")),
                         rules::field("nonote"));
    no.width = 25;
    const BoxRef memoNo = d.add(no);
    const BoxRef memoDate = d.add(
        printedOnly(date("memo_date", kList, B::none(), QStringLiteral("ลงวันที่")), rules::field("d_note")));
    const TextRef heading =
        d.add(Text{kList, memoDate, QStringLiteral("1. ข้อมูลเกี่ยวกับโครงการ"), {}, QStringLiteral("heading")});
    // The year and the count take their sources from the two fallback methods above, since the
    // memo may not have stored either value when this attachment is opened.
    Box yearBox = printedOnly(text("fiscal_year", kList, B::none(), QStringLiteral("ประจำปีงบประมาณ พ.ศ.")),
                              yearOrWorking());
    yearBox.width = 4;
    const BoxRef year = d.add(yearBox);
    Box countBox =
        printedOnly(number("item_count", kList, B::none(), QStringLiteral("จำนวน")), countOrLines());
    countBox.width = 5;
    const BoxRef count = d.add(countBox);
    // Shared by the three values below. It takes the name of a slice, not of a field, and adds the
    // box at once, so the order of the calls is the order of the boxes.
    auto printed = [&](const char* id, const QString& label, const char* slice, int width) {
        Box b = printedOnly(text(id, kList, B::none(), label), rules::sliceOf(slice));
        b.width = width;
        return d.add(b);
    };
    const BoxRef plan = printed("plan", QStringLiteral("แผนงาน"), "krongkan_plan", 70);
    const BoxRef project = printed("project", QStringLiteral("งาน/โครงการ"), "krongkan_project", 70);
    const BoxRef clause = printed("clause", QStringLiteral("ข้อที่"), "plan_clause", 5);
    // The two amounts under their heading, each with what it is.
    d.add(Text{kList, clause, QStringLiteral("จำนวนเงิน/วงเงินงบประมาณฯ"), {}});
    // sum1 is the whole budget and sum2 the part asked for this time. Both are read as fields,
    // whereas plan, project and clause above are read as slices.
    const BoxRef sum1 = d.add(printedOnly(
        money("sum1", kList, B::none(), QStringLiteral("เงินงบประมาณโครงการ")), rules::field("sum1")));
    d.add(Text{kList, sum1, QStringLiteral("(ทั้งหมด)"), {}});
    const BoxRef sum2 = d.add(printedOnly(
        money("sum2", kList, B::none(), QStringLiteral("บาท  วงเงินที่ขอซื้อในครั้งนี้")), rules::field("sum2")));
    d.add(Text{kList, sum2, QStringLiteral("บาท"), {}});
    d.add(Text{.page = kList, .after = sum2, .text = QStringLiteral("(เฉพาะครั้งนี้)"), .sameRow = true});

    // --- page 2: the criterion and the officer
    const Digit criterion =
        addDigit(d, "criterion", kMore, "f3_2_criterion", QStringLiteral("2. เกณฑ์การพิจารณาคัดเลือกข้อเสนอ"),
                 {QStringLiteral("เกณฑ์ราคา"), QStringLiteral("เกณฑ์ราคาประกอบเกณฑ์อื่น")}, 1);
    // The request memo binds its officer boxes to the same nob_officer slices, so the memo's
    // officer shows up here without being stored a second time.
    Box rankBox = printedOnly(rank("officer_rank", kMore, B::none()), rules::sliceOf("nob_officer_rank"));
    rankBox.width = 30;
    const BoxRef officerRank = d.add(rankBox);
    Box nameBox = printedOnly(text("officer_name", kMore, B::none(), {}), rules::sliceOf("nob_officer_name"));
    nameBox.width = 60;
    const BoxRef officerName = d.add(nameBox);
    // Unlike the rank and name, the date has a slice of this document's own. Changing it leaves
    // the memo's dayb1 alone; link_officer and link_all can copy dayb1 into it.
    const BoxRef officerDate = d.add(dateSlice("officer_date", kMore, "f3_2_officer_date", {}));
    d.signers.push_back({.id = QStringLiteral("officer"),
                         .page = kMore,
                         .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                         .rank = officerRank,
                         .name = officerName,
                         .date = officerDate,
                         .bracket = Signer::Bracket::Name});

    // --- page 3
    const ItemPages pages = addItemPagesPage(d, kPrint);

    // --- buttons
    d.add(officeLineButtons(kList, office));
    d.add(dateButtons(memoDate, kList, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // Plan, project and clause are read again from their slices, but sum2 takes the case amount
    // and not the memo's sum2 field that first filled it. After this button the box can therefore
    // differ from the memo. sum1 is not among the targets.
    Button value = valueDialogButton(kList, sum2,
                                     {{plan, rules::sliceOf("krongkan_plan")},
                                      {project, rules::sliceOf("krongkan_project")},
                                      {clause, rules::sliceOf("plan_clause")},
                                      {sum2, rules::caseAmount()}});
    d.add(value);
    d.add(printAll(kList));
    // This picker and the next fill the same two boxes and differ in the kind of person they
    // offer. The last argument is empty because this signer has no position box.
    d.add(personPicker("officer_pick", kMore, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       officerRank, officerName, {}));
    d.add(personPicker("officer_staff", kMore, kinds::staff(), {}, kStaffTip, officerRank, officerName, {}));
    d.add(dateButtons(officerDate, kMore, {DateButton::Server}));

    // --- link lists: the request memo
    d.links.push_back({QStringLiteral("link_no"),
                       kList,
                       memoNo,
                       {memoRow({{QStringLiteral("d_char25"), rules::field("nonote")}},
                                {{memoNo, rules::field("nonote")}})}});
    // The column needs text and the box needs a date, so the row shows memoDateText() but copies
    // the d_note field itself.
    d.links.push_back(
        {QStringLiteral("link_date"),
         kList,
         memoDate,
         {memoRow({{QStringLiteral("d_tday"), memoDateText()}}, {{memoDate, rules::field("d_note")}})}});
    d.links.push_back({QStringLiteral("link_year"),
                       kList,
                       year,
                       {memoRow({{QStringLiteral("d_char5"), rules::sliceOf("f3_1_year")}},
                                {{year, rules::sliceOf("f3_1_year")}})}});
    d.links.push_back(
        {QStringLiteral("link_count"),
         kList,
         count,
         {memoRow({{QStringLiteral("d_num5"), rules::field("order")}}, {{count, rules::field("order")}})}});
    // The list hangs on the plan box, yet one row fills plan, project and clause together, which
    // keeps the three a set taken from one memo.
    d.links.push_back({QStringLiteral("link_plan"),
                       kList,
                       plan,
                       {memoRow({{QStringLiteral("d_char70"), rules::sliceOf("krongkan_plan")},
                                 {QStringLiteral("d_char70_1"), rules::sliceOf("krongkan_project")},
                                 {QStringLiteral("d_char5"), rules::sliceOf("plan_clause")}},
                                {{plan, rules::sliceOf("krongkan_plan")},
                                 {project, rules::sliceOf("krongkan_project")},
                                 {clause, rules::sliceOf("plan_clause")}})}});
    // Each pair joins a box with the field that feeds it. The box also goes into the id, so the
    // two lists get different ids.
    for (const auto& [box, f] : {std::pair{sum1, "sum1"}, std::pair{sum2, "sum2"}})
        d.links.push_back(
            {QStringLiteral("link_") + box,
             kList,
             box,
             {memoRow({{QStringLiteral("d_num14_2"), rules::field(f)}}, {{box, rules::field(f)}})}});
    // Held in a variable because link_officer and link_all both copy it. The date goes from dayb1
    // into a box that is saved under f3_2_officer_date, so dayb1 is read here and not written.
    const std::vector<Fill> officer = {{officerRank, rules::sliceOf("nob_officer_rank")},
                                       {officerName, rules::sliceOf("nob_officer_name")},
                                       {officerDate, rules::field("dayb1")}};
    d.links.push_back({QStringLiteral("link_officer"),
                       kMore,
                       officerName,
                       {memoRow({{QStringLiteral("d_char30"), rules::sliceOf("nob_officer_rank")},
                                 {QStringLiteral("d_char60"), rules::sliceOf("nob_officer_name")},
                                 {QStringLiteral("d_tday"), rules::shownDate("dayb1")}},
                                officer)}});
    // Together with the officer fills appended below, this covers the boxes of the single lists
    // above. A box that gets a link list of its own needs an entry here too, or link_all leaves it
    // as it was.
    std::vector<Fill> all = {{memoNo, rules::field("nonote")},
                             {memoDate, rules::field("d_note")},
                             {year, rules::sliceOf("f3_1_year")},
                             {count, rules::field("order1")},
                             {plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")},
                             {sum1, rules::field("sum1")},
                             {sum2, rules::field("sum2")}};
    all.insert(all.end(), officer.begin(), officer.end());
    // The row takes a copy of the vector, so the officer fills have to be appended before this
    // point. With no anchor box and no columns, the list belongs to the page as a whole.
    d.links.push_back({QStringLiteral("link_all"), kList, {}, {LinkRow{.name = kReceipt, .copies = all}}});

    // Leaving the budget, changed or not, copies it into the amount this time.
    d.leaves.push_back({sum1, {{sum2, rules::boxOf(sum1)}}});

    // --- element flags: 1-10 on page 1, 11-13 on page 2, 14 the plan clause
    for (const Anchor& a :
         std::vector<Anchor>{office, memoNo, memoDate, heading, year, count, plan, project, sum1, sum2})
        d.flag(kList, a);
    // The digits run on in the order of the d.flag calls: ten anchors on page 1, then these three
    // as 11 to 13. Swapping or inserting an anchor moves the digits after it.
    for (const Anchor& a : std::vector<Anchor>{criterion.box, officerName, officerDate})
        d.flag(kMore, a);
    // The last digit is the plan clause's of page 1; its box stands after page 2's.
    d.flag(kMore, Anchor::words(QStringLiteral("ข้อที่")));

    // criterion.save was made by addDigit together with its box. The boxes bound to none stay out
    // of the list, so this document does not write back the memo's values.
    d.save = {criterion.save, SaveItem::box(officerDate)};
    d.settings = {QStringLiteral("p_f3_2"), {pages.mode, pages.vat, pages.numbers, pages.signature}};
    // The slots read the form, so a value changed by a button, a link list or the leave rule is
    // printed although it is not stored. The numbers must stay in step with layout re3_2. The
    // count is captured by value because its lambda runs after build() has returned.
    d.prints = {itemPagesPrint(
        "re3_2", pages,
        {{11, Ph::Before, rules::trimmedBox(memoNo)},
         {12, Ph::Before, dayTextOf(memoDate)},
         {28, Ph::Before, rules::trimmedBox(year)},
         {31, Ph::Before, [count](const Context& c) { return db::Value(c.form.numberOf(count).toString()); }},
         {32, Ph::Before, rules::trimmedBox(office)},
         {36, Ph::Before, rules::trimmedBox(plan)},
         {37, Ph::Before, rules::trimmedBox(project)},
         {38, Ph::Before, amountOf(sum1)},
         {39, Ph::Before, wordsOf(sum1)},
         {40, Ph::Before, rules::option(criterion.box)},
         {41, Ph::Before, amountOf(sum2)},
         {42, Ph::Before, wordsOf(sum2)},
         {43, Ph::Before, rules::trimmedBox(clause)},
         {44, Ph::Before, rules::trimmedBox(officerRank)},
         {46, Ph::Before, rules::trimmedBox(officerName)}})};
    return d;
}

} // namespace

// The first call builds the declaration, once even if several threads arrive together, and later
// calls return the same const object. It is shared by all cases, so case values must come in
// through the Context passed to each source.
const DocumentDef& f3_2() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::small_purchase
