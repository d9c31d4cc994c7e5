// The request memo of a purchase of at most 50,000 baht: the wish to buy, the reason, the
// required features and the amount, the responsible person who buys and is the single inspector, the
// head officer's opinion and the director's approval. Its fields are the request fields that the
// request memos of the other money bands edit too.
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"
#include "documents/small_purchase/frame.h"
#include "documents/small_purchase/smallpurchase.h"

namespace mrv::documents::small_purchase {

namespace {

using namespace parts;
using B = Binding;
using Ph = PrintSlot::Phase;

// Page indexes that have to agree with the order of the pages memoPages() returns.
constexpr int kPage1 = 0, kPage2 = 1, kPrint = 2;

// The first text is the starting value of the specification box, the second is put there by the
// specification_attached button. Both are QStrings constructed during static initialization and
// read by build(), so f3_1() must not be called from the static initializer of another translation
// unit.
const QString kSpecificationDefault = QStringLiteral("รายละเอียดตามเอกสารแนบท้าย");
const QString kSpecificationAttached = QStringLiteral("ตามรายละเอียดตามบันทึกที่แนบ");

Source fiscalYearText() {
    // The year is worked out from the Context at each use and not fixed when the declaration is
    // built, so one declaration serves cases of different working years. A yy of "69" gives
    // "2569".
    return [](const Context& c) { return db::Value(QStringLiteral("25") + c.yy()); };
}

// The boxes are bound to fields or slices of the case, and a last argument, where given, supplies
// the starting value. The binding says where a value lives and d.save says what is written and in
// which order, so a new stored box needs both. References must exist before signers, buttons,
// links and flags use them, which sets the order of the sections.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f3_1");
    d.title = QStringLiteral("รายงานขอซื้อพัสดุไม่เกิน 50000 บาท และมอบหมายผู้รับผิดชอบจัดซื้อพัสดุ (วิธีเฉพาะเจาะจง)");
    d.pageTitle = QStringLiteral("รายงานขอซื้อพัสดุและมอบหมายผู้รับผิดชอบจัดซื้อพัสดุ (วิธีเฉพาะเจาะจง)");
    d.pages = memoPages();

    // --- page 1: the memo head and items 1 to 4
    d.add(Text{kPage1, {}, kMemoHeading, {}});
    d.add(caseIdBox(kPage1));
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef nonote = d.add(text("nonote", kPage1, B::field("nonote"), QStringLiteral("ที่")));
    const BoxRef noteDate = d.add(date("d_note", kPage1, B::field("d_note"), QStringLiteral("วันที่")));
    // Stored with the memo but not printed: the tooltip tells the user that this text serves to
    // recognise an old entry when choosing one.
    Box storyBox = text("story", kPage1, B::field("story"), {});
    storyBox.tip = QStringLiteral("ข้อความนี้ไม่พิมพ์ออกรายงาน แต่จะแสดงเพื่อเลือกรายการเก่า");
    const BoxRef story = d.add(storyBox);
    const TextRef subject = d.add(Text{kPage1,
                                       story,
                                       QStringLiteral("เรื่อง รายงานขอซื้อพัสดุและมอบหมายผู้รับผิดชอบจัดซื้อพัสดุ"),
                                       {},
                                       QStringLiteral("subject")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("nob_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // Read-only because the department's name belongs with the hidden idplace and place. The
    // department button sets all three at once; a name typed by hand would leave the other two on
    // another department.
    Box namepartBox = text("namepart", kPage1, B::field("namepart"), QStringLiteral("ด้วย"));
    namepartBox.readOnly = true;
    const BoxRef namepart = d.add(namepartBox);
    // Hidden but still saved. This box and place start from two columns of the first kgroup row,
    // so until a department is picked they describe the same one.
    const BoxRef idplace =
        d.add(hidden(number("idplace", kPage1, B::field("idplace"), {}, rules::firstRow("kgroup", "idno"))));
    Box placeBox = hidden(text("place", kPage1, B::field("place"), {}, rules::firstRow("kgroup", "yopart")));
    // The tie needs idplace's reference, so idplace has to be added before this box.
    placeBox.blankOf = idplace;
    const BoxRef place = d.add(placeBox);
    // Starts from the case's order and is stored in order1. The line list prefers order1 and goes
    // back to order when it is null or 0.
    const BoxRef count = d.add(number("order1", kPage1, B::field("order1"),
                                      QStringLiteral("มีความประสงค์จะขอซื้อพัสดุ  จำนวน"), rules::field("order")));
    const BoxRef buyfor = d.add(text("buyfor", kPage1, B::field("buyfor"), QStringLiteral("รายการ  เพื่อ")));
    const BoxRef plan =
        d.add(text("plan", kPage1, B::slice("krongkan_plan"), QStringLiteral("ซึ่งได้รับอนุมัติเงินจากแผนงาน")));
    const BoxRef project =
        d.add(text("project", kPage1, B::slice("krongkan_project"), QStringLiteral("งาน/โครงการ")));
    const BoxRef year = d.add(text("fiscal_year", kPage1, B::slice("f3_1_year"),
                                   QStringLiteral("ประจำปีงบประมาณ พ.ศ."), fiscalYearText()));
    Box sum1Box = money("sum1", kPage1, B::field("sum1"), QStringLiteral("จำนวน"));
    sum1Box.rowStart = true; // with its unit and notes on a line of its own
    const BoxRef sum1 = d.add(sum1Box);
    d.add(Text{kPage1, sum1, QStringLiteral("บาท  รายละเอียดดังแนบ"), {}});
    d.add(Text{.page = kPage1, .after = sum1, .text = QStringLiteral("(ทั้งหมด)"), .sameRow = true});
    const BoxRef clause = d.add(text("clause", kPage1, B::slice("plan_clause"), QStringLiteral("ข้อที่")));
    const BoxRef cause =
        d.add(text("cause", kPage1, B::field("cause"), QStringLiteral("1. เหตุผลและความจำเป็นที่ต้องซื้อ  คือ")));
    // The starting text refers to the attached details. It is an ordinary value in a slice, so the
    // user or the specification_attached button can replace it.
    const BoxRef specification =
        d.add(text("specification", kPage1, B::slice("f3_1_specification"),
                   QStringLiteral("2. รายละเอียดคุณลักษณะเฉพาะของพัสดุ"), rules::text(kSpecificationDefault)));
    // Item 3 holds no figure of its own. Its wording declares the amount of item 4 to be the
    // reference price, so the two items must keep their numbers for the sentence to stay true.
    const TextRef reference =
        d.add(Text{kPage1,
                   specification,
                   QStringLiteral("3. ราคากลางของพัสดุที่จะซื้อ ให้ถือวงเงินตามข้อ 4 เป็นราคากลางของพัสดุที่จะซื้อครั้งนี้"),
                   {},
                   QStringLiteral("reference")});
    const BoxRef sum2 =
        d.add(money("sum2", kPage1, B::field("sum2"), QStringLiteral("4. วงเงินที่จะขอซื้อในครั้งนี้")));
    d.add(Text{kPage1, sum2, QStringLiteral("บาท"), {}});
    d.add(Text{.page = kPage1, .after = sum2, .text = QStringLiteral("(เฉพาะครั้งนี้)"), .sameRow = true});
    // Placed after sum1 although sum2 has been added in between: the anchor, not the order of
    // adding, names the box a text follows. The limit of 50,000 baht is plain wording here.
    const TextRef preamble = d.add(
        Text{kPage1,
             sum1,
             QStringLiteral(
                 "งานพัสดุได้ตรวจสอบแล้ว  เพื่อให้เป็นไปตามพระราชบัญญัติการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ พ.ศ. 2560  "
                 "และหนังสือคณะกรรมการวินิจฉัยปัญหาการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ  ด่วนที่สุด  ที่ กค (กวจ) "
                 "0405.2/ว 804  ลงวันที่ 12 พฤศจิกายน 2568  เรื่อง  แนวทางปฏิบัติสำหรับการจัดซื้อวงเงินไม่เกิน  50,000  "
                 "บาท  เห็นควรจัดซื้อตามเสนอ"),
             {},
             QStringLiteral("preamble")});
    d.add(Text{kPage1, sum1, QStringLiteral("โดยมีรายละเอียดและผู้รับผิดชอบ  ในการดำเนินการจัดซื้อ ดังนี้"), {}});

    // --- page 2: items 5 to 8, the responsible person and the signers
    const BoxRef needed = d.add(dateSlice("needed_date", kPage2, "f3_1_needed_date",
                                          QStringLiteral("5. กำหนดเวลาที่ต้องการใช้พัสดุ  ภายในวันที่")));
    const TextRef items67 =
        d.add(Text{kPage2,
                   needed,
                   QStringLiteral("6. ซื้อโดยใช้เกณฑ์ราคาในการคัดเลือก  จัดซื้อกับผู้ประกอบการที่มีอาชีพขายพัสดุโดยตรง"),
                   {},
                   QStringLiteral("items_6_7")});
    d.add(Text{kPage2,
               needed,
               QStringLiteral("7. หลักเกณฑ์การพิจารณาคัดเลือกข้อเสนอ  แหล่งที่มาของราคากลาง  วงเงินตามงบประมาณจัดซื้อ"),
               {}});
    // The responsible person is stored in the inspector1 slices because the same person also
    // receives the goods. The summary report offers these slices for its signer, so renaming them
    // here would cut that link.
    const BoxRef respRank = d.add(rank("resp_rank", kPage2, B::slice("inspector1_rank")));
    const BoxRef respName = d.add(text("resp_name", kPage2, B::slice("inspector1_name"), {}));
    const BoxRef respPos =
        d.add(text("resp_pos", kPage2, B::slice("inspector1_pos"), QStringLiteral("ตำแหน่ง")));
    d.add(Text{kPage2, respPos, QStringLiteral("ผู้รับผิดชอบดำเนินการจัดซื้อและเป็นผู้ตรวจรับพัสดุ"), {}});
    d.signers.push_back({.id = QStringLiteral("responsible"),
                         .page = kPage2,
                         .caption = QStringLiteral("8. ข้อเสนออื่น ๆ  มอบหมายให้"),
                         .rank = respRank,
                         .name = respName,
                         .position = respPos});
    const TextRef closing =
        d.add(Text{kPage2, respPos, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณา"), {}, QStringLiteral("closing")});

    // Rank and name start from the same current row of namepas, so they describe one person.
    // Change both sources together.
    const BoxRef officerRank = d.add(
        rank("officer_rank", kPage2, B::slice("nob_officer_rank"), rules::currentRow("namepas", "sname")));
    const BoxRef officerName = d.add(
        text("officer_name", kPage2, B::slice("nob_officer_name"), {}, rules::currentRow("namepas", "name")));
    // The rank is tied to the name after the fact, because the name's reference did not exist when
    // the rank was added. size() - 2 is the rank only while the name is the very next box added; a
    // box put between them or after the name would receive the tie instead.
    d.boxes[d.boxes.size() - 2].blankOf = officerName;
    const BoxRef officerDate = d.add(date("dayb1", kPage2, B::field("dayb1"), {}));
    const TextRef opinion = d.add(
        Text{kPage2, officerDate, QStringLiteral("ความเห็นของหัวหน้าเจ้าหน้าที่"), {}, QStringLiteral("opinion")});
    d.add(Text{kPage2, officerDate, QStringLiteral("พิจารณาแล้ว ขั้นตอนการจัดทำรายงานขอซื้อครบถ้วน"), {}});
    d.add(Text{kPage2, officerDate, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาอนุมัติ"), {}});
    // The head officer's rank and name start from two address values, unlike the officer's, which
    // come from a namepas row.
    const BoxRef headRank =
        d.add(rank("head_rank", kPage2, B::slice("nob_head_rank"), rules::address("snhpasdo")));
    const BoxRef headName =
        d.add(text("head_name", kPage2, B::slice("nob_head_name"), {}, rules::address("nhpasdo")));
    // The same late tie for the head officer. At this point the last two boxes are headRank and
    // headName, so it must run before headDate is added.
    d.boxes[d.boxes.size() - 2].blankOf = headName;
    const BoxRef headDate = d.add(date("dayb2", kPage2, B::field("dayb2"), {}));
    const TextRef approvals =
        d.add(Text{kPage2, headDate, QStringLiteral("- เห็นชอบ"), {}, QStringLiteral("approvals")});
    for (const char16_t* t :
         {u"- อนุมัติ", u"1. ให้ความเห็นชอบในรายงานขอซื้อฯ", u"2. อนุมัติให้ดำเนินการตามรายละเอียดในรายงานขอซื้อดังกล่าวข้างต้น",
          u"3. อนุมัติให้ดำเนินการและมอบหมายผู้รับผิดชอบดำเนินการจัดซื้อพัสดุ "
          u"ตามรายละเอียดคุณลักษณะเฉพาะของพัสดุดังกล่าวข้างต้น"})
        d.add(Text{kPage2, headDate, QString::fromUtf16(t), {}});
    // Adds the director's boxes under the nob prefix and returns their references. The buttons,
    // the signature and the save list below all use this one structure; the date is not part of it
    // and is added separately.
    const DirectorBlock director = directorSigner(d, kPage2, "nob", QStringLiteral("ลงชื่อ"));
    const BoxRef directorDate = d.add(date("dayb3", kPage2, B::field("dayb3"), {}));
    // The officer, the head and the director are pushed here, after their dates exist, while the
    // responsible person was pushed earlier. That makes the order responsible, officer, head,
    // director.
    d.signers.push_back({.id = QStringLiteral("officer"),
                         .page = kPage2,
                         .caption = kSignatureLine + QStringLiteral("เจ้าหน้าที่"),
                         .rank = officerRank,
                         .name = officerName,
                         .date = officerDate,
                         .bracket = Signer::Bracket::RankAndName});
    d.signers.push_back({.id = QStringLiteral("head"),
                         .page = kPage2,
                         .caption = kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่"),
                         .rank = headRank,
                         .name = headName,
                         .date = headDate,
                         .bracket = Signer::Bracket::RankAndName});
    d.signers.push_back(directorSignature(QStringLiteral("director"), kPage2, director, directorDate));
    // Sets the bracket on the signature made by directorSignature() to match the officer's and the
    // head's. back() has to be that signature, so no other signer may be pushed in between.
    d.signers.back().bracket = Signer::Bracket::RankAndName;
    // The references are kept for two later uses: the resp_staff picker sets these parts along
    // with the responsible person, and the save list stores the id, name and position.
    const requests::Requisitioner req = requests::addRequisitioner(d, kPage2, false);

    // --- the save/print page
    const MemoPrint print = addMemoPrintPage(d, kPrint);

    // --- buttons of page 1
    d.add(dateButtons(noteDate, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd},
                      kServerTip + u' '));
    // One press gives the four dates of page 2 the memo's date. Each can still be changed
    // afterwards with its own button on page 2.
    d.add(copyDate(noteDate, kPage1, {needed, officerDate, headDate, directorDate}));
    d.add(officeLineButtons(kPage1, office));
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    // The three target places that hold rank, name and position for a person carry namepart,
    // idplace and place here, so one choice fills the visible name and both hidden boxes.
    Button dept = personPicker("department", kPage1, kinds::department(), {}, QStringLiteral("เลือกหน่วยงาน"),
                               namepart, idplace, place);
    dept.key = QStringLiteral("F9");
    dept.checks = false;
    dept.beside = namepart;
    d.add(dept);
    // Plan and project take the places of rank and name. The third is empty, so the clause is not
    // set by this choice and has to be entered by itself.
    Button projectPick = personPicker("project_pick", kPage1, kinds::project(), {},
                                      QStringLiteral("เลือกแผนงาน/โครงการ"), plan, project, {});
    projectPick.beside = plan;
    d.add(projectPick);
    // Uses the same source as the box's starting value, so it brings back the working year after
    // an edit.
    d.add(fillButton("fiscal_year_set", kPage1, QStringLiteral("ตรงกับปีงบประมาณที่ทำงาน"),
                     {{year, fiscalYearText()}}));
    d.add(fillButton("specification_attached", kPage1, QStringLiteral("ให้ค่าเป็น ตามรายละเอียดตามบันทึกที่แนบ"),
                     {{specification, rules::text(kSpecificationAttached)}}));
    // Both amounts get the case amount, so a smaller sum2 entered before is overwritten.
    d.add(valueDialogButton(kPage1, sum2, {{sum1, rules::caseAmount()}, {sum2, rules::caseAmount()}}));
    d.add(printAll(kPage1));
    d.add(viewer());

    // --- buttons of page 2
    Button staff = personPicker("resp_staff", kPage2, kinds::committee(), QStringLiteral("บุคลากร F7"),
                                QStringLiteral("เลือกจากบุคลากร"), respRank, respName, respPos);
    // Must be set before d.add(staff). Choosing from the staff also fills the requisitioner's
    // parts; the two department pickers below set the responsible person alone.
    staff.alsoSets = requests::requisitionerParts(req);
    d.add(staff);
    d.add(personPicker("resp_dept_officer", kPage2, kinds::departmentOfficer(), {},
                       QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), respRank, respName, respPos));
    d.add(personPicker("resp_dept_head", kPage2, kinds::departmentHead(), {},
                       QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), respRank, respName, respPos));
    d.add(personPicker("officer_pick", kPage2, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       officerRank, officerName, {}));
    d.add(personPicker("officer_staff", kPage2, kinds::staff(), {}, kStaffTip, officerRank, officerName, {}));
    d.add(personPicker("head_staff", kPage2, kinds::staff(), {}, kStaffTip, headRank, headName, {}));
    d.add(directorButtons(kPage2, director));
    for (const BoxRef& day : {needed, officerDate, headDate, directorDate})
        d.add(dateButtons(day, kPage2, {DateButton::Server}));

    // --- link lists: the receipt
    auto receipt = [](std::vector<std::pair<QString, Source>> columns, std::vector<Fill> copies) {
        // The vectors come in by value and are moved into the row, so they are not copied a second
        // time.
        return LinkRow{.name = kReceipt, .columns = std::move(columns), .copies = std::move(copies)};
    };
    // Takes over everything the receipt can supply in one step: its date, the number of lines and
    // the case amount for both sums. Other boxes of the memo are left alone.
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {receipt({}, {{noteDate, rules::field("daybj")},
                                     {count, rules::field("order")},
                                     {sum1, rules::caseAmount()},
                                     {sum2, rules::caseAmount()}})}});
    d.links.push_back({QStringLiteral("link_date"),
                       kPage1,
                       noteDate,
                       {receipt({{QStringLiteral("d_tday"), rules::shownDate("daybj")}},
                                {{noteDate, rules::field("daybj")}})}});
    d.links.push_back(
        {QStringLiteral("link_count"),
         kPage1,
         count,
         {receipt({{QStringLiteral("d_num5"), rules::field("order")}}, {{count, rules::field("order")}})}});
    // Both lists offer the same case amount, since the receipt does not tell the whole budget from
    // the part asked for this time.
    for (const BoxRef& box : {sum1, sum2})
        d.links.push_back(
            {QStringLiteral("link_") + box,
             kPage1,
             box,
             {receipt({{QStringLiteral("d_num14_2"), rules::caseAmount()}}, {{box, rules::caseAmount()}})}});

    // --- leaving a box: the purpose into the reason, the budget into the amount this time
    d.leaves.push_back({buyfor, {{cause, rules::boxOf(buyfor)}}});
    // Leaving sum1 replaces whatever sum2 holds, so a smaller amount for this time has to be
    // entered afterwards. With sum1 at 20,000 and sum2 at 15,000, leaving sum1 sets sum2 to
    // 20,000.
    d.leaves.push_back({sum1, {{sum2, rules::boxOf(sum1)}}});

    // --- element flags: A1-A15 on page 1, A16-A23 on page 2 (A23 the director's date), A24, A25 on page 1
    for (const Anchor& a :
         std::vector<Anchor>{office, nonote, noteDate, subject, addressee, namepart, count, buyfor, plan,
                             project, year, sum1, preamble, cause, specification})
        d.flag(kPage1, a);
    // Fifteen anchors on page 1 went first, so these eight become A16 to A23. An anchor inserted
    // earlier would move all that follow.
    for (const Anchor& a : std::vector<Anchor>{needed, items67, respName, closing, officerName, opinion,
                                               approvals, directorDate})
        d.flag(kPage2, a);
    // The last two digits belong to page 1's clauses 3 and 4; their boxes stand after page 2's.
    d.flag(kPage2, Anchor::words(QStringLiteral("ข้อ 3 ราคากลาง")));
    d.flag(kPage2, Anchor::words(QStringLiteral("ข้อ 4 วงเงินที่จะขอซื้อ")));
    (void)reference;

    // --- the save, in the memo's order
    for (const BoxRef& b : {nonote, noteDate, story, addressee, namepart, count, buyfor, plan, project, sum1,
                            cause, sum2, clause, specification, idplace, place, officerName, headName})
        d.save.push_back(SaveItem::box(b));
    // A constant with no box behind it, so nothing entered on the form can change what is stored.
    d.save.push_back(
        SaveItem::fixed("typekamkan", Decimal(1))); // the responsible person is the one inspector
    // The helpers that made the director's and the requisitioner's boxes only return references;
    // their values reach the case because they are listed here. Dropping an entry leaves the box
    // on the form but out of the save.
    for (const BoxRef& b : {respName, respPos, officerRank, headRank, director.rank, respRank, officerDate,
                            headDate, directorDate, director.name, director.pos1, director.pos2, req.id,
                            req.name, req.position, year, needed})
        d.save.push_back(SaveItem::box(b));

    d.settings = {QStringLiteral("p_f3_1"), {print.mode, print.emblem}};
    // The slot numbers belong to layout re3_1 and must stay in step with it. The words are made
    // from sum2, the amount asked for this time, and not from the budget in sum1.
    d.prints = {memoPrint(
        "re3_1", print,
        {{7, Ph::UnderLock, rules::trimmedBox(office)}, {15, Ph::UnderLock, rules::words("sum2")}})};
    return d;
}

} // namespace

// Built at the first call and shared from then on as one const object. A change to a box's value
// belongs to the form, not to this declaration.
const DocumentDef& f3_1() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::small_purchase
