// The memo in which the drafter reports the required features (คุณลักษณะเฉพาะ) and the reference
// price finished and asks the director's approval. It cites the drafter appointment (its number, date and
// officer) and stores them back, so a change here is a change of the appointment.
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents::specifications {

namespace {

using namespace parts;
using namespace citations;
using B = Binding;
using Ph = PrintSlot::Phase;

// Zero-based places in d.pages: kPage2 = 1 is the entry labelled F3. Reorder that list and these
// constants together, or boxes land on another page.
constexpr int kPage1 = 0, kPage2 = 1, kPage3 = 2;

// Each d.add() hands back a ref that later statements take, so boxes come first and the buttons,
// links, flags, save list and print slots that point at them follow.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2chop");
    const QString title = QStringLiteral("ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานซื้อ");
    const QString hireTitle = QStringLiteral("ขอความเห็นชอบรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานจ้าง");
    // The caption has two blanks before the case id; the page heading none after the title.
    d.title = title + u' ';
    d.hireTitle = hireTitle + u' ';
    d.pageTitle = title;
    d.hirePageTitle = hireTitle;
    d.pages = {{QStringLiteral("หน้า 1 F2")},
               {QStringLiteral("หน้า 1 ต่อ F3")},
               {QStringLiteral("บันทึก / พิมพ์ F4"), &kinds::savePrintPage()}};

    // --- page 1
    const BoxRef caseId = d.add(caseIdBox(kPage1));
    d.add(Text{kPage1, caseId, kMemoHeading, {}});
    const BoxRef office = d.add(officeLine(kPage1));
    const BoxRef number = d.add(text("number", kPage1, B::slice("chop_memo_number"), QStringLiteral("ที่")));
    const BoxRef memoDate =
        d.add(serverDated("memo_date", kPage1, B::slice("chop_memo_date"), QStringLiteral("วันที่")));
    const TextRef subjectLine =
        d.add(Text{kPage1, memoDate, QStringLiteral("เรื่อง  ") + title, QStringLiteral("เรื่อง  ") + hireTitle,
                   QStringLiteral("subject_line")});
    const BoxRef addressee = d.add(text("addressee", kPage1, B::slice("chop_addressee"),
                                        QStringLiteral("เรียน"), rules::address("admin2")));
    // klang.cpp binds its own number and date boxes to these same two slices. Both boxes are in
    // the save list below, so what is typed here is what the appointment memo shows next.
    const BoxRef klangNumber =
        d.add(text("klang_number", kPage1, B::slice("klang_memo_number"), QStringLiteral("ตามบันทึก  ที่")));
    const BoxRef klangDate =
        d.add(serverDated("klang_date", kPage1, B::slice("klang_memo_date"), QStringLiteral("ลงวันที่")));
    d.add(Text{kPage1, klangDate, QStringLiteral("แต่งตั้งเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุ"), {}});
    Box storyBox = text("story", kPage1, B::field("story"), QStringLiteral("และจัดทำราคากลางที่จะซื้อ"));
    storyBox.hireLabel = QStringLiteral("และจัดทำราคากลางที่จะจ้าง");
    const BoxRef story = d.add(storyBox);
    d.add(Text{kPage1, story, QStringLiteral("นั้น"), {}});
    // Bound to nothing, so it stores no text of its own: it starts from the field story, and the
    // leave rule and the story links below keep it equal to the story box. Print slot 16 reads
    // this box, so an action that fills story has to fill copy too.
    Box copyBox =
        printedOnly(text("story_copy", kPage1, B::none(),
                         QStringLiteral("บัดนี้  เจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานซื้อ")),
                    rules::field("story"));
    copyBox.hireLabel = QStringLiteral("บัดนี้  เจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะเฉพาะพัสดุและจัดทำราคากลางของงานจ้าง");
    copyBox.width = 100;
    copyBox.tip = QStringLiteral("Link จากจัดทำราคากลางที่จะซื้อ ด้านบน");
    copyBox.hireTip = QStringLiteral("Link จากจัดทำราคากลางที่จะจ้าง ด้านบน");
    const BoxRef copy = d.add(copyBox);
    // The literals break in the middle of a word; the compiler joins adjacent literals with
    // nothing between them, so no space belongs at the break.
    const TextRef report = d.add(Text{kPage1, copy,
                                      QStringLiteral("ได้ดำเนินการจัดทำรายละเอียดคุณลักษณะเฉพาะพัสดุที่จะซื้อดังกล่าวเสร็จเรี"
                                                     "ยบร้อยแล้ว  ตามรายละเอียดและการคำนวณราคากลางที่แนบ"),
                                      QStringLiteral("ได้ดำเนินการจัดทำรายละเอียดคุณลักษณะเฉพาะพัสดุที่จะจ้างดังกล่าวเสร็จเ"
                                                     "รียบร้อยแล้ว  ตามรายละเอียดและการคำนวณราคากลางที่แนบ"),
                                      QStringLiteral("report")});
    const TextRef closing = d.add(
        Text{kPage1, copy, QStringLiteral("จึงเรียนมาเพื่อโปรดพิจารณาเห็นชอบ"), {}, QStringLiteral("closing")});
    // The signature line stands on a row of its own above the drafter's boxes.
    d.add(Text{kPage1, copy, kSignatureLine + QStringLiteral("หัวหน้าเจ้าหน้าที่กำหนดรายละเอียดคุณลักษณะ"), {}});
    // Though the ids say officer, rank, name and position are bound to the drafter slices, the
    // ones klang.cpp's drafter boxes write. The date below, chop_officer_date, is this memo's own.
    const BoxRef officerRank = d.add(rank("officer_rank", kPage1, B::slice("drafter_rank")));
    const BoxRef officerName = d.add(text("officer_name", kPage1, B::slice("drafter_name"), {}));
    const BoxRef officerPos = d.add(text("officer_pos", kPage1, B::slice("drafter_pos"), {}));
    const BoxRef officerDate = d.add(serverDated("officer_date", kPage1, B::slice("chop_officer_date"), {}));
    d.signers.push_back({.id = QStringLiteral("officer"),
                         .page = kPage1,
                         .caption = {},
                         .rank = officerRank,
                         .name = officerName,
                         .position = officerPos,
                         .date = officerDate,
                         .bracket = Signer::Bracket::Name});

    // --- page 2: the director's approval
    d.add(Text{kPage2, {}, QStringLiteral("เห็นชอบ"), {}});
    d.add(Text{kPage2, {}, QStringLiteral("อนุมัติ"), {}});
    // The returned block carries the refs of rank, name and the two position lines; the date is
    // not in it, so it is added next and joined to the block by directorSignature().
    const DirectorBlock director = directorSigner(d, kPage2, "chop", {});
    const BoxRef directorDate =
        d.add(serverDated("director_date", kPage2, B::slice("chop_director_date"), {}));
    d.signers.push_back(directorSignature(QStringLiteral("director"), kPage2, director, directorDate));
    // back() is the signature pushed on the line before, so nothing may be pushed between the two.
    d.signers.back().bracket = Signer::Bracket::Name;

    // --- page 3
    d.add(printChoicesHeading(kPage3));
    const BoxRef mode = d.add(printModeBox(kPage3));
    const BoxRef emblem = d.add(emblemBox(kPage3));

    // --- buttons
    const std::initializer_list<DateButton> all = {DateButton::FiscalStart, DateButton::Server,
                                                   DateButton::FiscalEnd};
    d.add(dateButtons(memoDate, kPage1, all, kServerTip + u' '));
    d.add(dateButtons(klangDate, kPage1, all, kServerTip + u' '));
    d.add(dateButtons(officerDate, kPage1, {DateButton::Server}));
    // klangDate is among the targets, so copying the memo's date also replaces the cited
    // appointment date, which is saved with this form.
    d.add(copyDate(memoDate, kPage1, {klangDate, officerDate, directorDate}));
    d.add(officeLineButtons(kPage1, office));
    d.add(personPicker("addressee_pick", kPage1, kinds::staff(), {}, QStringLiteral("เลือกตำแหน่งลงชื่อ"), {}, {},
                       addressee));
    d.add(personPicker("officer_staff", kPage1, kinds::staff(), {}, kStaffTip, officerRank, officerName,
                       officerPos));
    // Reads the appointment's number and date from their slices; the date falls back on the server
    // date when the slice has none, the number has no fallback.
    const std::vector<Fill> appointment = {
        {klangNumber, rules::sliceOf("klang_memo_number")},
        {klangDate, dateOr(rules::sliceOf("klang_memo_date"), rules::serverDate())}};
    // Rank, name and position come from the slices their boxes are bound to, but the date comes
    // from the field d_anu, not from chop_officer_date.
    const std::vector<Fill> appointed = {{officerRank, rules::sliceOf("drafter_rank")},
                                         {officerName, rules::sliceOf("drafter_name")},
                                         {officerPos, rules::sliceOf("drafter_pos")},
                                         {officerDate, rules::field("d_anu")}};
    Button a1 = fillButton("appointment", kPage1,
                           QStringLiteral("ตรงกับ ที่/วันที่ แต่งตั้ง จนท. กำหนดคุณลักษณะและราคากลาง"), appointment);
    a1.caption = QStringLiteral("A");
    Button a2 = fillButton("appointed", kPage1,
                           QStringLiteral("ตรงกับ ผู้รับผิดชอบ แต่งตั้ง จนท. กำหนดคุณลักษณะและราคากลาง"), appointed);
    a2.caption = QStringLiteral("A");
    // appointment is const, so a copy is extended: the third button does the work of the first
    // two, 2 + 4 = 6 fills in one press.
    std::vector<Fill> both = appointment;
    both.insert(both.end(), appointed.begin(), appointed.end());
    Button a3 = fillButton("appointment_link", kPage1, {}, both, klangDate);
    a3.caption = QStringLiteral("Link ขออนุมัติแต่งตั้ง จนท. กำหนดรายละเอียดคุณลักษณะเฉพาะฯ และจัดทำราคากลาง A");
    d.add({a1, a2, a3});
    d.add(valueDialogButton(kPage1, klangNumber, {}));
    d.add(printAll(kPage1));
    d.add(directorButtons(kPage2, director));
    d.add(dateButtons(directorDate, kPage2, {DateButton::Server}));
    d.add(printButtons(kPage3));
    d.add(viewer());
    // "A" and "B" beside the form: this memo's number as the request memo's or the approval report's.
    for (const auto& [id, caption, value] : {std::tuple{"number_request", "A", rules::field("nonote")},
                                             std::tuple{"number_approval", "B", approvalNumber()}}) {
        // Page -1 and the empty anchors tie the button to no page or box. Both tuples in the
        // loop's list must have the same type, so a further entry also needs a Source as its last
        // member.
        Button b = fillButton(id, -1, {}, {{number, value}}, Anchor());
        b.beside = Anchor();
        b.caption = QString::fromLatin1(caption);
        d.add(b);
    }

    // --- link lists
    d.links.push_back({QStringLiteral("link_date"), kPage1, memoDate, dateRows(memoDate)});
    // A row names the cited document, the column shown, the value and the boxes a pick fills.
    // klangNumber is left alone here.
    d.links.push_back({QStringLiteral("link_number"),
                       kPage1,
                       number,
                       {valueRow(kRequestMemo, "d_char25", rules::field("nonote"), {number}),
                        valueRow(kApprovalReport, "d_char25", approvalNumber(), {number})}});
    d.links.push_back({QStringLiteral("link_addressee"), kPage1, addressee, addresseeRows(addressee)});
    // Both boxes are filled at once, so the printed copy does not have to wait for the leave rule.
    // The approval report's subject is read from anu2.
    d.links.push_back({QStringLiteral("link_story"),
                       kPage1,
                       story,
                       {valueRow(kRequestMemo, "d_char70", rules::field("story"), {story, copy}),
                        valueRow(kApprovalReport, "d_char70", rules::field("anu2"), {story, copy})}});
    // The order is rank, name, position, second position, date. The drafter has no second
    // position, so that place is empty here and in the Cited values that pair with it.
    const SignerBoxes officerBoxes{officerRank, officerName, officerPos, {}, officerDate};
    // The values offered for the drafter are the request memo's inspector1 slices, with d_note as
    // the signing date; the approval report has no row for this block.
    const Cited inspector1{rules::sliceOf("inspector1_rank"),
                           rules::sliceOf("inspector1_name"),
                           rules::sliceOf("inspector1_pos"),
                           {},
                           rules::field("d_note")};
    d.links.push_back({QStringLiteral("link_officer"),
                       kPage1,
                       officerName,
                       {signerRow(kRequestMemo, officerBoxes, inspector1)}});
    const SignerBoxes directorBoxes{director.rank, director.name, director.pos1, director.pos2, directorDate};
    const Cited byRequest = requestDirector();
    const Cited byApproval = approvalDirector(DateFallback::ServerDate);
    d.links.push_back({QStringLiteral("link_director"),
                       kPage2,
                       director.name,
                       {signerRow(kRequestMemo, directorBoxes, byRequest),
                        signerRow(kApprovalReport, directorBoxes, byApproval)}});
    // Gathers number, date, addressee, drafter and director for link_all. The story is not in it,
    // so picking a whole document leaves the subject as it stands.
    std::vector<Fill> fromRequest = {{number, rules::field("nonote")},
                                     {memoDate, rules::field("d_note")},
                                     {addressee, rules::sliceOf("nob_addressee")}};
    for (const std::vector<Fill>& part : {fills(officerBoxes, inspector1), fills(directorBoxes, byRequest)})
        fromRequest.insert(fromRequest.end(), part.begin(), part.end());
    std::vector<Fill> fromApproval = {
        {number, approvalNumber()}, {memoDate, rules::field("d_anu")}, {addressee, approvalAddressee()}};
    for (const Fill& f : fills(directorBoxes, byApproval))
        fromApproval.push_back(f);
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {{.name = kReceipt, .columns = {}, .copies = {{memoDate, rules::field("daybj")}}},
                        {.name = kRequestMemo, .columns = {}, .copies = fromRequest},
                        {.name = kApprovalReport, .columns = {}, .copies = fromApproval}}});
    // On leaving story its text goes into copy; without this the memo would print the subject as
    // it was before the edit.
    d.leaves.push_back({story, {{copy, rules::boxOf(story)}}});

    // --- element flags: 11 on page 1, the director and his date on page 2
    for (const Anchor& a : std::vector<Anchor>{office, number, memoDate, subjectLine, addressee, klangNumber,
                                               story, copy, report, closing, officerName})
        d.flag(kPage1, a);
    // The name stands for the whole director block: rank and positions carry no flag of their own.
    // rules::flags() supplies print slot 6.
    d.flag(kPage2, director.name);
    d.flag(kPage2, directorDate);

    // A new bound box must be added to this list to be saved with the rest. klangNumber, klangDate
    // and the three drafter boxes are in it, which is how this form rewrites the appointment; copy
    // is left out because it is bound to nothing.
    for (const BoxRef& b :
         {number, memoDate, addressee, officerDate, director.rank, klangNumber, klangDate, story, officerRank,
          officerName, officerPos, director.name, director.pos1, director.pos2, directorDate})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_chop"), {mode, emblem}};

    // Each value below is a slot number, the phase in which it is filled, and its source; the
    // numbers must agree with the layout re2chop. Slot 16 takes copy, not story.
    PrintPath p;
    p.id = QStringLiteral("memo");
    p.layouts = {QStringLiteral("re2chop")};
    p.values = {{5, Ph::Before, rules::printMode(mode)},
                {6, Ph::Before, rules::flags()},
                {7, Ph::Before, rules::trimmedBox(office)},
                {10, Ph::UnderLock, rules::emblem(emblem)},
                {16, Ph::UnderLock, rules::boxOf(copy)}};
    d.prints = {p};
    return d;
}

} // namespace

// Built on the first call and kept until the program ends, so declarations() can hold its address.
const DocumentDef& f2chop() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::specifications
