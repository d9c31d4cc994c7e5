// The request to borrow official money: the borrower asks the director for an advance, the finance
// officer certifies it and the director decides. It is the only writer of the borrower and of the
// finance officer whom the summary report, its attachment, the settlement and the payer's
// certificate show.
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

// Page indexes: each box, text, button, link and flag below names its page by one of these, so a
// page put in between means renumbering them.
constexpr int kPage1 = 0, kPage2 = 1, kPrint = 2;

// Boxes and texts come first because d.add hands back the references that the signers, buttons,
// links, flags, save list and print slots are made of. A reference has to exist before a later
// part can name it, which is why the page 1 buttons that also reach page 2 boxes wait until both
// pages are laid out.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_4");
    d.title = QStringLiteral("ขออนุมัติยืมเงิน");
    d.pages = memoPages();

    // --- page 1
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("number", kPage1, B::slice("f3_4_number"), QStringLiteral("ที่")));
    const BoxRef requestDate = d.add(dateSlice("request_date", kPage1, "f3_4_date", QStringLiteral("วันที่")));
    const TextRef subject =
        d.add(Text{kPage1, requestDate, QStringLiteral("เรื่อง  ขออนุมัติยืมเงิน"), {}, QStringLiteral("subject")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("f3_4_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // The requester's rank, name and position have no slice of this form and are absent from
    // d.save: they show the responsible person as the sources give it. The borrower's three boxes
    // further down start from the same sources but have slices of their own and are saved, so
    // another borrower can be picked without changing the requester in the opening sentence.
    Box rr = printedText("requester_rank", kPage1, QStringLiteral("ด้วยข้าพเจ้า"), responsibleRank(), 30);
    rr.tip = kRankTip;
    const BoxRef requesterRank = d.add(rr);
    const BoxRef requesterName = d.add(printedText("requester_name", kPage1, {}, responsibleName(), 60));
    const BoxRef requesterPos =
        d.add(printedText("requester_pos", kPage1, QStringLiteral("ตำแหน่ง"), responsiblePosition(), 60));
    // Plan, project, clause and year read slices that do not carry this form's f3_4 prefix, and
    // none of them is in d.save. What is changed in these boxes is therefore not stored by this
    // form's save list.
    const BoxRef plan = d.add(printedText("plan", kPage1, QStringLiteral("ขออนุมัติยืมเงินแผนงาน"),
                                          rules::sliceOf("krongkan_plan"), 70));
    const BoxRef project = d.add(printedText("project", kPage1, QStringLiteral("งาน/โครงการ"),
                                             rules::sliceOf("krongkan_project"), 70));
    const BoxRef clause =
        d.add(printedText("clause", kPage1, QStringLiteral("ข้อที่"), rules::sliceOf("plan_clause"), 5));
    const BoxRef year =
        d.add(printedText("fiscal_year", kPage1, QStringLiteral("ตามแผนปฏิบัติการของสถานศึกษา  ประจำปีงบประมาณ"),
                          rules::sliceOf("f3_1_year"), 4));
    // The amount here and the payout on page 2 both take sum2 as their source but have separate
    // slices, f3_4_amount and f3_4_payout. They can differ once saved; the value dialog and
    // link_all are the places that list both.
    const BoxRef asked =
        d.add(amountSlice("amount", kPage1, "f3_4_amount", QStringLiteral("เป็นเงิน"), rules::field("sum2")));
    const TextRef details = d.add(Text{kPage1,
                                       asked,
                                       QStringLiteral("บาท  รายละเอียดตามสัญญาเงินยืมและเอกสารที่เกี่ยวข้อง  ดังแนบ"),
                                       {},
                                       QStringLiteral("details")});
    const TextRef closing = d.add(
        Text{kPage1, asked, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติ"), {}, QStringLiteral("closing")});
    const BoxRef borrowerRank =
        d.add(rank("borrower_rank", kPage1, B::slice("f3_4_borrower_rank"), responsibleRank()));
    const BoxRef borrowerName =
        d.add(text("borrower_name", kPage1, B::slice("f3_4_borrower_name"), {}, responsibleName()));
    Box bp = text("borrower_pos", kPage1, B::slice("f3_4_borrower_pos"), QStringLiteral("ตำแหน่ง"),
                  responsiblePosition());
    bp.blankOf = borrowerName;
    const BoxRef borrowerPos = d.add(bp);
    // The rank was added before the name, so its blankOf could not be set on the way in. At this
    // point the last three boxes are rank, name and position, which makes size() - 3 the rank.
    // This line has to stay ahead of the next d.add of a box, and a box put among the three would
    // turn the index to the wrong one.
    d.boxes[d.boxes.size() - 3].blankOf = borrowerName;
    const BoxRef borrowerDate = d.add(dateSlice("borrower_date", kPage1, "f3_4_borrower_date", {}));
    // The signer holds references to boxes already added, not values, so what is picked or typed
    // in them is what the signature block has to show. The caption adds the word for borrower to
    // the shared signature line; the finance officer's block on page 2 uses the bare line.
    d.signers.push_back({.id = QStringLiteral("borrower"),
                         .page = kPage1,
                         .caption = kSignatureLine + QStringLiteral("ผู้ยืม"),
                         .rank = borrowerRank,
                         .name = borrowerName,
                         .position = borrowerPos,
                         .date = borrowerDate,
                         .bracket = Signer::Bracket::RankAndName});

    // --- page 2
    const BoxRef noteTo = d.add(text("finance_addressee", kPage2, B::slice("f3_4_finance_addressee"),
                                     QStringLiteral("เรียน"), rules::address("admin2")));
    const TextRef checked = d.add(Text{
        kPage2,
        noteTo,
        QStringLiteral("ได้ตรวจสอบเอกสารหลักฐานการขอยืมเงินแล้วถูกต้อง  มีงบประมาณเพียงพอและไม่มีเงินค้างชำระ  จึงเห็นควร"),
        {},
        QStringLiteral("checked")});
    // This point and the next, the loan and its payout, are the points 1 and 2 that the director's
    // first choice below approves by number. Renumbering or adding a point means rewording that
    // choice too.
    d.add(Text{kPage2, noteTo, QStringLiteral("1. อนุมัติให้ยืม"), {}});
    const BoxRef payout = d.add(amountSlice(
        "payout", kPage2, "f3_4_payout", QStringLiteral("2. อนุมัติจ่ายเงินให้ผู้ยืม  เป็นเงิน"), rules::field("sum2")));
    d.add(Text{kPage2, payout, QStringLiteral("บาท"), {}});
    const BoxRef financeRank =
        d.add(rank("finance_rank", kPage2, B::slice("f3_4_finance_rank"), rules::address("snhmoney")));
    const BoxRef financeName =
        d.add(text("finance_name", kPage2, B::slice("f3_4_finance_name"), {}, rules::address("nhmoney")));
    // Only the rank and the name of the finance officer have been added so far, so the rank is at
    // size() - 2, where the borrower's was at size() - 3 with the position already in. Moving this
    // below the finance position would tie the name to itself and leave the rank untied.
    d.boxes[d.boxes.size() - 2].blankOf = financeName;
    // The position tests its own slice.
    const BoxRef financePos = d.add(text("finance_pos", kPage2, B::slice("f3_4_finance_pos"), {},
                                         rules::text(QStringLiteral("เจ้าหน้าที่การเงิน"))));
    const BoxRef financeDate = d.add(dateSlice("finance_date", kPage2, "f3_4_finance_date", {}));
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
    // The two choices are approval of points 1 and 2, and refusal. The Digit gives back two things
    // used apart from each other: its box, for flag 21 and print slot 17, and its own save item,
    // which is added after the plain boxes.
    const Digit decision = addDigit(d, "decision", kPage2, "f3_4_decision", {},
                                    {QStringLiteral("อนุมัติตามข้อ 1 และข้อ 2"), QStringLiteral("ไม่อนุมัติ")}, 1);
    // The helper adds the director's rank, name and two position boxes along with the date. They
    // come back as references, and this form has to list them itself in d.save, or a change to
    // them would not be stored.
    const auto [director, directorDate] = addDatedDirector(d, kPage2, "f3_4", Signer::Bracket::RankAndName);

    // The mode and emblem boxes returned here are used twice: kept as this form's settings, and
    // handed to memoPrint at the end.
    const MemoPrint print = addMemoPrintPage(d, kPrint);

    // --- buttons
    d.add(officeLineButtons(kPage1, office));
    d.add(dateButtons(requestDate, kPage1,
                      {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // Takes the request date to the three signature dates. Two of them are on page 2, so a press
    // here also changes boxes the user does not see at that moment.
    d.add(copyDate(requestDate, kPage1, {borrowerDate, financeDate, directorDate}));
    // The last three arguments are the boxes for rank, name and position. Rank and name are left
    // empty, so a choice from the staff list puts only the post in the addressee and no person's
    // name.
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(personPicker("borrower_staff", kPage1, kinds::staff(), {}, kStaffTip, borrowerRank, borrowerName,
                       borrowerPos));
    d.add(dateButtons(borrowerDate, kPage1, {DateButton::Server}));
    // Each pair is a box and the source of the value offered for it. The payout is included
    // although the button stands on page 1, so that both amounts can be brought to sum2 together;
    // the year is not among them.
    d.add(valueDialogButton(kPage1, asked,
                            {{plan, rules::sliceOf("krongkan_plan")},
                             {project, rules::sliceOf("krongkan_project")},
                             {clause, rules::sliceOf("plan_clause")},
                             {asked, rules::field("sum2")},
                             {payout, rules::field("sum2")}}));
    d.add(printAll(kPage1));
    d.add(viewer());
    d.add(personPicker("note_addressee_pick", kPage2, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"),
                       {}, {}, noteTo));
    d.add(personPicker("finance_staff", kPage2, kinds::staff(), {}, kStaffTip, financeRank, financeName,
                       financePos));
    // A second picker over the same staff list, with no rank or name box: it changes the finance
    // officer's position and leaves the person chosen by the picker above as it is.
    d.add(personPicker("finance_pos_pick", kPage2, kinds::staff(), {}, kStaffTip, {}, {}, financePos));
    d.add(directorButtons(kPage2, director));
    for (const BoxRef& day : {financeDate, directorDate})
        d.add(dateButtons(day, kPage2, {DateButton::Server}));

    // --- link lists: the request memo
    const std::vector<Fill> requester = {{requesterRank, responsibleRank()},
                                         {requesterName, responsibleName()},
                                         {requesterPos, responsiblePosition()}};
    // The same three sources as the requester's fills, aimed at the borrower's boxes. They are
    // kept as separate groups so that each has its own link, while link_all takes both.
    const std::vector<Fill> borrower = {{borrowerRank, responsibleRank()},
                                        {borrowerName, responsibleName()},
                                        {borrowerPos, responsiblePosition()}};
    const std::vector<Fill> planFills = {{plan, rules::sliceOf("krongkan_plan")},
                                         {project, rules::sliceOf("krongkan_project")},
                                         {clause, rules::sliceOf("plan_clause")}};
    const std::vector<Fill> memoDirector = memoDirectorFills(director, directorDate);
    // The columns shown for a person, shared by the requester and borrower links. Their order,
    // rank, name and position, follows that of the fills, so the row shows the values in the order
    // in which it copies them.
    const std::vector<std::pair<QString, Source>> person = {
        {QStringLiteral("d_char30"), responsibleRank()},
        {QStringLiteral("d_char60"), responsibleName()},
        {QStringLiteral("d_char70"), responsiblePosition()}};
    addMemoHeadLinks(d, kPage1, number, requestDate, addressee);
    d.links.push_back(
        {QStringLiteral("link_requester"), kPage1, requesterName, {memoRow(person, requester)}});
    d.links.push_back({QStringLiteral("link_plan"),
                       kPage1,
                       plan,
                       {memoRow({{QStringLiteral("d_char70"), rules::sliceOf("krongkan_plan")},
                                 {QStringLiteral("d_char70_1"), rules::sliceOf("krongkan_project")},
                                 {QStringLiteral("d_char5"), rules::sliceOf("plan_clause")}},
                                planFills)}});
    d.links.push_back({QStringLiteral("link_year"),
                       kPage1,
                       year,
                       {memoRow({{QStringLiteral("d_char5"), rules::sliceOf("f3_1_year")}},
                                {{year, rules::sliceOf("f3_1_year")}})}});
    d.links.push_back(
        {QStringLiteral("link_amount"),
         kPage1,
         asked,
         {memoRow({{QStringLiteral("d_num14_2"), rules::field("sum2")}}, {{asked, rules::field("sum2")}})}});
    d.links.push_back({QStringLiteral("link_borrower"), kPage1, borrowerName, {memoRow(person, borrower)}});
    // The link copies nob_addressee, whereas the box itself was declared with the admin2 address
    // as its source. Using the link can therefore replace the text the box opened with; link_all
    // does the same for both addressees.
    d.links.push_back({QStringLiteral("link_note_addressee"),
                       kPage2,
                       noteTo,
                       {memoRow({{QStringLiteral("d_char70"), rules::sliceOf("nob_addressee")}},
                                {{noteTo, rules::sliceOf("nob_addressee")}})}});
    d.links.push_back(
        {QStringLiteral("link_payout"),
         kPage2,
         payout,
         {memoRow({{QStringLiteral("d_num14_2"), rules::field("sum2")}}, {{payout, rules::field("sum2")}})}});
    d.links.push_back(memoDirectorLink(kPage2, director, memoDirector));
    // Begins with the seven boxes that belong to no group. The groups of requester, plan and
    // borrower bring three fills each, making 16, and the director's fills come on top. The
    // finance officer's boxes and the borrower's date are not in the list, so link_all leaves them
    // as they are.
    std::vector<Fill> all = {{number, rules::field("nonote")},
                             {requestDate, rules::field("d_note")},
                             {addressee, rules::sliceOf("nob_addressee")},
                             {year, rules::sliceOf("f3_1_year")},
                             {asked, rules::field("sum2")},
                             {noteTo, rules::sliceOf("nob_addressee")},
                             {payout, rules::field("sum2")}};
    for (const auto* group : {&requester, &planFills, &borrower, &memoDirector})
        all.insert(all.end(), group->begin(), group->end());
    // It belongs to no single box and its row has no columns, only copies.
    d.links.push_back({QStringLiteral("link_all"), kPage1, {}, {memoRow({}, all)}});

    // --- element flags: 1-13 on page 1, 14-21 on page 2 (20 the director's date), 22 on page 1
    for (const Anchor& a :
         std::vector<Anchor>{office, number, requestDate, subject, addressee, requesterName, requesterPos,
                             plan, project, year, asked, closing, borrowerName})
        d.flag(kPage1, a);
    // The place in these lists is the flag's number: office is 1 and borrowerName 13 above, so
    // noteTo is 14, directorDate 20 and decision.box 21. An anchor inserted in the middle shifts
    // the number of each one after it, and a new one belongs at the end.
    for (const Anchor& a : std::vector<Anchor>{noteTo, checked, payout, financeName, financePos, opinion,
                                               directorDate, decision.box})
        d.flag(kPage2, a);
    // The last digit is page 1's borrower's date; its box stands after page 2's.
    d.flag(kPage2, Anchor::words(QStringLiteral("วันที่ผู้ยืม")));
    (void)details;

    // The boxes this form writes, 19 in all, with the decision following as the twentieth item.
    // Those that only show values kept elsewhere, such as the requester, the plan and the year,
    // are left out.
    for (const BoxRef& b :
         {number, director.name, director.pos1, director.pos2, financePos, requestDate, borrowerRank,
          borrowerDate, addressee, asked, borrowerName, financeRank, financeDate, borrowerPos, noteTo, payout,
          financeName, director.rank, directorDate})
        d.save.push_back(SaveItem::box(b));
    d.save.push_back(decision.save);

    d.settings = {QStringLiteral("p_f3_4"), {print.mode, print.emblem}};
    // The slots follow the layout's numbers, not the order on the page: the clause stands between
    // project and year on page 1 but goes to slot 18, and slot 12 takes the requester's rank and
    // name as one text.
    d.prints = {memoPrint("re3_4", print,
                          {{11, Ph::UnderLock, rules::trimmedBox(office)},
                           {12, Ph::UnderLock, rankAndName(requesterRank, requesterName)},
                           {13, Ph::UnderLock, rules::trimmedBox(requesterPos)},
                           {14, Ph::UnderLock, rules::trimmedBox(plan)},
                           {15, Ph::UnderLock, rules::trimmedBox(project)},
                           {16, Ph::UnderLock, rules::trimmedBox(year)},
                           {17, Ph::UnderLock, rules::option(decision.box)},
                           {18, Ph::UnderLock, rules::trimmedBox(clause)}})};
    return d;
}

} // namespace

// Built at the first call and kept for the life of the process, so references to it stay valid and
// later calls cost no rebuilding.
const DocumentDef& f3_4() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::advances
