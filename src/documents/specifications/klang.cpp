// The memo asking the school's head to appoint the officer who drafts the required features of the
// goods and prepares the reference price. Its number, date, budget ceiling and officer are the
// appointment's slices that the approval memo and the budget table show and rewrite.
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents::specifications {

namespace {

using namespace parts;
using namespace citations;
using B = Binding;
using Ph = PrintSlot::Phase;

constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// Builds the form from top to bottom: boxes and texts first, since buttons, link lists, flags,
// saves and print slots all use the refs d.add() returned. The signers' refs are then grouped into
// SignerBoxes, which serve both their own link lists and link_all.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2klang");
    d.title = QStringLiteral("ขออนุมัติแต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลาง");
    d.unsavedPageTitle = d.title;
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1: the head and body of the memo
    const BoxRef caseId = d.add(caseIdBox(kPage1));
    d.add(Text{kPage1, caseId, kMemoHeading, {}});
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("number", kPage1, B::slice("klang_memo_number"), QStringLiteral("ที่")));
    const BoxRef memoDate =
        d.add(serverDated("memo_date", kPage1, B::slice("klang_memo_date"), QStringLiteral("วันที่")));
    // Takes its wording from d.title, which must be set before this line. The last member is an
    // id, given to the texts flagged below; the empty one before it is the hire wording.
    const TextRef subjectLine =
        d.add(Text{kPage1, memoDate, QStringLiteral("เรื่อง ") + d.title, {}, QStringLiteral("subject_line")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("klang_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // Adds the visible name and two hidden boxes, id and abbreviation; the last argument gives the
    // picker the key F9. All three refs are in the save list, so the hidden boxes are stored with
    // the name.
    const Department dep = addDepartment(d, kPage1, QStringLiteral("ด้วย"), true);
    Box storyBox = text("story", kPage1, B::field("story"), QStringLiteral("จะดำเนินการซื้อ"));
    storyBox.hireLabel = QStringLiteral("จะดำเนินการจ้าง");
    const BoxRef story = d.add(storyBox);
    const BoxRef budget =
        d.add(money("budget", kPage1, B::slice("budget_ceiling"), QStringLiteral("วงเงินงบประมาณ")));
    // The sentence opens with the currency word because it follows the amount box. The two
    // wordings differ in one word near the end, purchase or hire, so a change to the rest belongs
    // in both.
    const TextRef legal = d.add(Text{
        kPage1, budget,
        QStringLiteral(
            "บาท  เพื่อให้การจัดทำรายละเอียดคุณลักษณะเฉพาะของพัสดุดังกล่าว  เป็นไปตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้าง"
            "และการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 21  ในการซื้อหรือจ้างที่มิใช่งานก่อสร้าง  ให้หัวหน้าหน่วยงานของรัฐแต่งตั้ง"
            "คณะกรรมการขึ้นมาคณะหนึ่งหรือจะให้เจ้าหน้าที่หรือบุคคลใดบุคคลหนึ่งรับผิดชอบในการจัดทำร่างขอบเขตของงานหรือ"
            "รายละเอียดคุณลักษณะเฉพาะของพัสดุที่จะซื้อหรือจ้าง  รวมทั้งกำหนดหลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  และเพื่อให้"
            "การจัดทำราคากลางของพัสดุที่จะซื้อ  เป็นไปตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  "
            "มาตรา 4  จึงขออนุมัติแต่งตั้ง"),
        QStringLiteral(
            "บาท  เพื่อให้การจัดทำรายละเอียดคุณลักษณะเฉพาะของพัสดุดังกล่าว  เป็นไปตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้าง"
            "และการบริหารพัสดุภาครัฐ พ.ศ. 2560  ข้อ 21  ในการซื้อหรือจ้างที่มิใช่งานก่อสร้าง  ให้หัวหน้าหน่วยงานของรัฐแต่งตั้ง"
            "คณะกรรมการขึ้นมาคณะหนึ่งหรือจะให้เจ้าหน้าที่หรือบุคคลใดบุคคลหนึ่งรับผิดชอบในการจัดทำร่างขอบเขตของงานหรือ"
            "รายละเอียดคุณลักษณะเฉพาะของพัสดุที่จะซื้อหรือจ้าง  รวมทั้งกำหนดหลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  และเพื่อให้"
            "การจัดทำราคากลางของพัสดุที่จะจ้าง  เป็นไปตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  "
            "มาตรา 4  จึงขออนุมัติแต่งตั้ง"),
        QStringLiteral("legal")});
    // These three slices are the appointed officer: chop.cpp binds its officer boxes to them and
    // saves them, so renaming one here alone cuts the two forms apart.
    const BoxRef drafterRank = d.add(rank("drafter_rank", kPage1, B::slice("drafter_rank")));
    const BoxRef drafterName = d.add(text("drafter_name", kPage1, B::slice("drafter_name"), {}));
    const BoxRef drafterPos =
        d.add(text("drafter_pos", kPage1, B::slice("drafter_pos"), QStringLiteral("ตำแหน่ง")));
    // Designated initialisers must follow the order in which Signer declares its members; one left
    // out keeps its default. No date is given, as the drafter has no date box on this form.
    d.signers.push_back({.id = QStringLiteral("drafter"),
                         .page = kPage1,
                         .caption = {},
                         .rank = drafterRank,
                         .name = drafterName,
                         .position = drafterPos});
    // Stands in print for the story box: bound to nothing, it starts from the field story and is
    // then kept in step by the leave rule and the link fills. Slot 21 prints this box, so whatever
    // fills story must fill copy as well.
    Box copyBox =
        printedOnly(text("story_copy", kPage1, B::none(),
                         QStringLiteral("เป็นผู้จัดทำรายละเอียดคุณลักษณะเฉพาะพัสดุและกำหนดราคากลาง  ของงานซื้อ")),
                    rules::field("story"));
    copyBox.hireLabel = QStringLiteral("เป็นผู้จัดทำรายละเอียดคุณลักษณะเฉพาะพัสดุและกำหนดราคากลาง  ของงานจ้าง");
    copyBox.width = 100;
    copyBox.tip = QStringLiteral("Link จากจะดำเนินการซื้อ ด้านบน");
    copyBox.hireTip = QStringLiteral("Link จากจะดำเนินการจ้าง ด้านบน");
    const BoxRef copy = d.add(copyBox);
    const TextRef criteria = d.add(Text{
        kPage1, copy,
        QStringLiteral("และกำหนดหลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  โดยมีรายละเอียดตามกฎหมาย ระเบียบ และคำสั่งที่เกี่ยวข้อง  "
                       "เพื่อใช้ในการดำเนินซื้อดังกล่าว"),
        QStringLiteral("และกำหนดหลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  โดยมีรายละเอียดตามกฎหมาย ระเบียบ และคำสั่งที่เกี่ยวข้อง  "
                       "เพื่อใช้ในการดำเนินจ้างดังกล่าว"),
        QStringLiteral("criteria")});

    // --- page 2: the closing line and four signers
    const TextRef closing =
        d.add(Text{kPage2, {}, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา"), {}, QStringLiteral("closing")});
    // Rank and name both start from the current namepas row. The rank is added first although its
    // blankOf is the name, so that link is set once the name's ref exists.
    const BoxRef officerRank = d.add(
        rank("officer_rank", kPage2, B::slice("klang_officer_rank"), rules::currentRow("namepas", "sname")));
    const BoxRef officerName = d.add(text("officer_name", kPage2, B::slice("klang_officer_name"), {},
                                          rules::currentRow("namepas", "name")));
    // size() - 2 is the rank box: with the rank at index 9 and the name at 10, size() is 11 and 11
    // - 2 = 9. This holds while the name's add directly follows the rank's and each appends one
    // box; a box put between them would get the blankOf instead.
    d.boxes[d.boxes.size() - 2].blankOf = officerName;
    const BoxRef officerDate = d.add(serverDated("officer_date", kPage2, B::slice("klang_officer_date"), {}));
    const BoxRef headRank =
        d.add(rank("head_rank", kPage2, B::slice("klang_head_rank"), rules::address("snhpasdo")));
    const BoxRef headName =
        d.add(text("head_name", kPage2, B::slice("klang_head_name"), {}, rules::address("nhpasdo")));
    // The same step for the head's rank, which again must be the last box but one.
    d.boxes[d.boxes.size() - 2].blankOf = headName;
    const BoxRef headDate = d.add(serverDated("head_date", kPage2, B::slice("klang_head_date"), {}));
    const BoxRef agreeRank =
        d.add(rank("agree_rank", kPage2, B::slice("klang_agree_rank"), rules::address("sadmin3")));
    const BoxRef agreeName =
        d.add(text("agree_name", kPage2, B::slice("klang_agree_name"), {}, rules::address("admin3")));
    d.boxes[d.boxes.size() - 2].blankOf = agreeName;
    // The name exists by now, so blankOf is set before the add. The rank's link above has to come
    // first: once this box is added, the last but one is the name.
    Box agreePosBox = text("agree_pos", kPage2, B::slice("klang_agree_pos"), {}, rules::address("admin4"));
    agreePosBox.blankOf = agreeName;
    const BoxRef agreePos = d.add(agreePosBox);
    // Mind the two close names: klang_approver_date is this signer's date, klang_approval_date the
    // director's.
    const BoxRef agreeDate = d.add(serverDated("agree_date", kPage2, B::slice("klang_approver_date"), {}));
    const DirectorBlock director = directorSigner(d, kPage2, "klang", {});
    const BoxRef directorDate =
        d.add(serverDated("director_date", kPage2, B::slice("klang_approval_date"), {}));
    d.signers.push_back({.id = QStringLiteral("officer"),
                         .page = kPage2,
                         .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                         .rank = officerRank,
                         .name = officerName,
                         .date = officerDate,
                         .bracket = Signer::Bracket::Name});
    d.signers.push_back({.id = QStringLiteral("head"),
                         .page = kPage2,
                         .caption = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                         .rank = headRank,
                         .name = headName,
                         .date = headDate,
                         .bracket = Signer::Bracket::Name});
    d.signers.push_back({.id = QStringLiteral("agree"),
                         .page = kPage2,
                         .caption = QStringLiteral("เห็นชอบ  ") + kSignatureLine,
                         .rank = agreeRank,
                         .name = agreeName,
                         .position = agreePos,
                         .date = agreeDate,
                         .bracket = Signer::Bracket::Name});
    d.signers.push_back(directorSignature(QStringLiteral("director"), kPage2, director, directorDate,
                                          QStringLiteral("อนุมัติ  ") + kSignatureLine));
    // Works on the entry pushed just above, so no signer may be pushed between the two statements.
    d.signers.back().bracket = Signer::Bracket::Name;

    // --- page 3
    d.add(printChoicesHeading(kPage3));
    // Neither choice is in the save list: both go through d.settings under p_klang, and reach the
    // print by slots 5 and 10.
    const BoxRef mode = d.add(printModeBox(kPage3));
    const BoxRef emblem = d.add(emblemBox(kPage3));

    // --- buttons
    d.add(dateButtons(memoDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    // The targets are the four signing dates on page 2, though the button sits on page 1.
    d.add(copyDate(memoDate, kPage1, {officerDate, headDate, agreeDate, directorDate}));
    d.add(officeLineButtons(kPage1, office));
    // The boxes for rank, name and position come last. With the first two empty, a pick writes
    // just the position to the addressee.
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(personPicker("drafter_pick", kPage1, kinds::staff(), {}, kStaffTip, drafterRank, drafterName,
                       drafterPos));
    d.add(valueDialogButton(kPage1, budget, {{budget, rules::caseAmount()}}));
    d.add(printAll(kPage1));
    // Two pickers share the same rank and name boxes, one listing supply officers, the other the
    // staff; neither passes a position box because this signer has none.
    d.add(personPicker("officer_pick", kPage2, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       officerRank, officerName, {}));
    d.add(personPicker("officer_staff", kPage2, kinds::staff(), {}, kStaffTip, officerRank, officerName, {}));
    d.add(personPicker("head_staff", kPage2, kinds::staff(), {}, kStaffTip, headRank, headName, {}));
    d.add(personPicker("agree_staff", kPage2, kinds::staff(), {}, kStaffTip, agreeRank, agreeName, agreePos));
    d.add(directorButtons(kPage2, director));
    for (const BoxRef& date : {officerDate, headDate, agreeDate, directorDate})
        d.add(dateButtons(date, kPage2, {DateButton::Server}));
    d.add(printButtons(kPage3));
    d.add(viewer());

    // --- link lists
    const Source anuNumber = approvalNumber();
    d.links.push_back({QStringLiteral("link_date"), kPage1, memoDate, dateRows(memoDate)});
    d.links.push_back({QStringLiteral("link_number"),
                       kPage1,
                       number,
                       {valueRow(kRequestMemo, "d_char25", rules::field("nonote"), {number}),
                        valueRow(kApprovalReport, "d_char25", anuNumber, {number})}});
    d.links.push_back({QStringLiteral("link_addressee"), kPage1, addressee, addresseeRows(addressee)});
    d.links.push_back({QStringLiteral("link_story"),
                       kPage1,
                       story,
                       {valueRow(kRequestMemo, "d_char70", rules::field("story"), {story, copy}),
                        valueRow(kApprovalReport, "d_char70", rules::field("anu2"), {story, copy})}});
    // Leaves the request memo's field to the default argument of amountRows().
    d.links.push_back({QStringLiteral("link_budget"), kPage1, budget, amountRows({budget})});
    const SignerBoxes drafterBoxes{drafterRank, drafterName, drafterPos, {}, {}};
    // The request memo's inspector1 is offered as drafter. The date is empty here, unlike in
    // chop.cpp, because drafterBoxes has no date box to take it.
    const Cited inspector1{rules::sliceOf("inspector1_rank"),
                           rules::sliceOf("inspector1_name"),
                           rules::sliceOf("inspector1_pos"),
                           {},
                           {}};
    d.links.push_back({QStringLiteral("link_drafter"),
                       kPage1,
                       drafterName,
                       {signerRow(kRequestMemo, drafterBoxes, inspector1)}});

    // Page 2's signers as the request memo and the approval report have them.
    const SignerBoxes officerBoxes{officerRank, officerName, {}, {}, officerDate};
    const SignerBoxes headBoxes{headRank, headName, {}, {}, headDate};
    const SignerBoxes agreeBoxes{agreeRank, agreeName, agreePos, {}, agreeDate};
    const SignerBoxes directorBoxes{director.rank, director.name, director.pos1, director.pos2, directorDate};
    // Makes one signer's cited values with the stored name deciding for rank, name and position
    // together: where it is empty all three turn to their fallbacks, so a default name does not
    // end up beside a stored rank. The date stands apart and is passed through as given.
    auto person = [](const char* nameAt, Source rank, Source fallbackRank, Source fallbackName, Source date,
                     Source pos = {}, Source fallbackPos = {}) {
        // Names starting with work are read as fields, the others as slices: work1 becomes
        // rules::field("work1"), nob_head_name becomes rules::sliceOf("nob_head_name"). A slice
        // whose name began with work would be read as a field.
        const Source name =
            std::string_view(nameAt).starts_with("work") ? rules::field(nameAt) : rules::sliceOf(nameAt);
        // name is needed several times and so is copied, while the other arguments are moved.
        // Without a pos source the position stays an empty Source, as for the officer and the
        // head.
        return Cited{storedElse(name, std::move(rank), std::move(fallbackRank)),
                     storedElse(name, name, std::move(fallbackName)),
                     pos ? storedElse(name, std::move(pos), std::move(fallbackPos)) : Source(),
                     {},
                     std::move(date)};
    };
    const Source officerRankDefault = rules::currentRow("namepas", "sname");
    const Source officerNameDefault = rules::currentRow("namepas", "name");
    const Cited officerRequest = person("nob_officer_name", rules::sliceOf("nob_officer_rank"),
                                        officerRankDefault, officerNameDefault, rules::field("dayb1"));
    const Cited officerApproval = person("anu_officer_name", rules::sliceOf("anu_officer_rank"),
                                         officerRankDefault, officerNameDefault, rules::field("d_anu2"));
    const Cited headRequest =
        person("nob_head_name", rules::sliceOf("nob_head_rank"), rules::address("snhpasdo"),
               rules::address("nhpasdo"), rules::field("dayb2"));
    const Cited headApproval =
        person("anu_head_name", rules::sliceOf("anu_head_rank"), rules::address("snhpasdo"),
               rules::address("nhpasdo"), rules::field("d_anu3"));
    // The name is the field work1, but rank and position are slices; the fallbacks are the address
    // entries this signer's boxes start from.
    const Cited agreeRequest =
        person("work1", rules::sliceOf("nob_extra_rank"), rules::address("sadmin3"), rules::address("admin3"),
               rules::field("dayrubj1"), rules::sliceOf("nob_extra_pos"), rules::address("admin4"));
    // The one signer made by person() whose date has a fallback: the server date when the slice
    // holds none.
    const Cited agreeApproval =
        person("anu3_extra_name", rules::sliceOf("anu3_extra_rank"), rules::address("sadmin3"),
               rules::address("admin3"), dateOr(rules::sliceOf("anu3_extra_date"), rules::serverDate()),
               rules::sliceOf("anu3_extra_pos"), rules::address("admin4"));
    const Cited directorRequest = requestDirector();
    const Cited directorApproval = approvalDirector(DateFallback::ServerDate);
    // One table drives both the separate link lists and the whole-page lists, so a signer added
    // here reaches both. It holds pointers to the locals above, which is enough because it is read
    // before build() returns.
    const std::tuple<const char*, BoxRef, const SignerBoxes*, const Cited*, const Cited*> signerLists[] = {
        {"link_officer", officerName, &officerBoxes, &officerRequest, &officerApproval},
        {"link_head", headName, &headBoxes, &headRequest, &headApproval},
        {"link_agree", agreeName, &agreeBoxes, &agreeRequest, &agreeApproval},
        {"link_director", director.name, &directorBoxes, &directorRequest, &directorApproval},
    };
    for (const auto& [id, beside, boxes, request, approval] : signerLists)
        d.links.push_back(
            {QString::fromLatin1(id),
             kPage2,
             beside,
             {signerRow(kRequestMemo, *boxes, *request), signerRow(kApprovalReport, *boxes, *approval)}});

    // The whole page: each source's values at once.
    std::vector<Fill> fromRequest = {{number, rules::field("nonote")},
                                     {memoDate, rules::field("d_note")},
                                     {addressee, rules::sliceOf("nob_addressee")},
                                     {story, rules::field("story")},
                                     {copy, rules::field("story")}};
    // The subject goes to story and copy together, from anu2 here, so the printed copy matches
    // without the leave rule. The drafter is absent, as link_drafter has no approval report row
    // either.
    std::vector<Fill> fromApproval = {{number, anuNumber},
                                      {memoDate, rules::field("d_anu")},
                                      {addressee, approvalAddressee()},
                                      {story, rules::field("anu2")},
                                      {copy, rules::field("anu2")}};
    for (const Fill& f : fills(drafterBoxes, inspector1))
        fromRequest.push_back(f);
    // id and beside go unused here. Fills are appended signer by signer, so each list ends with
    // officer, head, agree and director in the table's order.
    for (const auto& [id, beside, boxes, request, approval] : signerLists) {
        for (const Fill& f : fills(*boxes, *request))
            fromRequest.push_back(f);
        for (const Fill& f : fills(*boxes, *approval))
            fromApproval.push_back(f);
    }
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {{.name = kReceipt, .columns = {}, .copies = {{memoDate, rules::field("daybj")}}},
                        {.name = kRequestMemo, .columns = {}, .copies = fromRequest},
                        {.name = kApprovalReport, .columns = {}, .copies = fromApproval}}});

    // Leaving the subject copies it into the printed copy.
    d.leaves.push_back({story, {{copy, rules::boxOf(story)}}});

    // --- element flags: 11 on page 1, 8 on page 2 (the last by the director's date)
    for (const Anchor& a : std::vector<Anchor>{office, number, memoDate, subjectLine, addressee, dep.name,
                                               story, budget, legal, drafterName, criteria})
        d.flag(kPage1, a);
    // Texts and boxes mix here, so the vector of Anchor is spelled out: a bare braced list of
    // TextRef and BoxRef would not deduce to one type.
    for (const Anchor& a : std::vector<Anchor>{closing, officerName, officerDate, headName, headDate,
                                               agreeName, director.name, directorDate})
        d.flag(kPage2, a);

    // --- the save
    for (const BoxRef& b :
         {dep.name,     story,        number,     memoDate,      addressee,     budget,
          officerRank,  officerDate,  headDate,   agreeDate,     dep.id,        dep.abbreviation,
          drafterRank,  drafterName,  drafterPos, officerName,   headRank,      headName,
          agreeRank,    agreePos,     agreeName,  director.rank, director.name, director.pos1,
          directorDate, director.pos2})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_klang"), {mode, emblem}};

    // The slot numbers below must agree with the layout re2klang. The budget goes out twice, in
    // slot 22 as the box holds it and in slot 23 in words through boxWords(), so figures and words
    // come from the one box.
    PrintPath p;
    p.id = QStringLiteral("memo");
    p.layouts = {QStringLiteral("re2klang")};
    p.values = {{5, Ph::Before, rules::printMode(mode)},    {6, Ph::Before, rules::flags()},
                {7, Ph::Before, rules::trimmedBox(office)}, {10, Ph::UnderLock, rules::emblem(emblem)},
                {21, Ph::UnderLock, rules::boxOf(copy)},    {22, Ph::UnderLock, rules::boxOf(budget)},
                {23, Ph::UnderLock, boxWords(budget)}};
    d.prints = {p};
    return d;
}

} // namespace

// One definition, built on first use; later calls return the same object, whose address
// declarations() keeps.
const DocumentDef& f2klang() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::specifications
