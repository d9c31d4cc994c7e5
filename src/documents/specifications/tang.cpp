// The school's order appointing the inspector or the inspection committee of a case. The members and
// the arrangement come from the request memo and may be changed for the print only; the order's
// number, subject, date, signer and signature date are stored.
#include "core/session.h"
#include "core/slots.h"
#include "db/codec.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents::specifications {

namespace {

using namespace parts;
using namespace citations;
using B = Binding;
using Ph = PrintSlot::Phase;

// Zero-based positions in d.pages, so the page captioned F2 is 0 and the save and print page is 1.
constexpr int kPage1 = 0, kPage2 = 1;

// Spells the same id as the option box that build() adds; both must change together, or the
// wording loses track of the opened arrangement.
const QString kArrangement = QStringLiteral("arrangement");

// The wording follows the arrangement stored when the order was opened, not the one chosen since:
// an order titled for a committee keeps its title when printed for one inspector.
bool openedAsCommittee(const DocumentModel& m) {
    // Anything but the number 2, a non-numeric value included, gives the single inspector's
    // wording, so arrangements 3 and 4 read like 1.
    const db::Value& v = m.loaded(kArrangement);
    return v.isNumber() && v.toNumber() == Decimal(2);
}
// Serves both as the label of the story box and as the start of printed value 8, so screen and
// paper carry the same subject. A hire opened with arrangement 2 gives "เรื่อง
// แต่งตั้งคณะกรรมการตรวจรับพัสดุ  สำหรับการจ้าง", and the story follows directly.
QString subjectCaption(const DocumentModel& m) {
    const QString who =
        openedAsCommittee(m) ? QStringLiteral("คณะกรรมการตรวจรับพัสดุ") : QStringLiteral("ผู้ตรวจรับพัสดุ");
    return QStringLiteral("เรื่อง  แต่งตั้ง") + who + QStringLiteral("  สำหรับการ") +
           (m.hire() ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ"));
}
// Labels the second copy of the story with the role the appointed persons take. It chooses its
// words by the same two tests as subjectCaption, so a change to one belongs in the other too.
QString roleCaption(const DocumentModel& m) {
    const QString who =
        openedAsCommittee(m) ? QStringLiteral("คณะกรรมการตรวจรับพัสดุ") : QStringLiteral("ผู้ตรวจรับพัสดุ");
    return QStringLiteral("เป็น") + who + QStringLiteral("  สำหรับการ") +
           (m.hire() ? QStringLiteral("จ้าง") : QStringLiteral("ซื้อ"));
}
// Read from the session at each call, so the three method boxes and printed value 9 share one
// source.
QString methodText() {
    return QStringLiteral("โดย") + session().dta(slot::kMethodText).toText();
}

// The boxes are added first because buttons, link lists, leave rules, flags, the save list and
// print values refer to them through what d.add returns. The functions stored in d outlive this
// call, so they must capture such references by value and never a local by reference.
DocumentDef build() {
    DocumentDef d;
    d.name = QStringLiteral("f2tang");
    d.title = QStringLiteral("คำสั่งแต่งตั้งผู้ตรวจรับพัสดุ");
    // Only 1 means a purchase; every other value, 0 included, is treated as a hire. Printed values
    // 12 and 13 make the same split with their own test of dyma().
    d.hire = [](const Context& c) { return c.row.dyma() != 1; };
    d.pages = {{QStringLiteral("หน้า 1 F2")}, {QStringLiteral("บันทึก / พิมพ์ F3"), &kinds::savePrintPage()}};

    d.add(caseIdBox(kPage1));
    Box heading = printedOnly(text("school_head", kPage1, B::none(), QStringLiteral("คำสั่ง")),
                              [](const Context& c) { return db::Value(c.school()); });
    heading.width = 200;
    const BoxRef school1 = d.add(heading);
    const BoxRef number = d.add(text("number", kPage1, B::slice("tang_number"), QStringLiteral("ที่")));
    Box storyBox = text("story", kPage1, B::field("story"), {});
    // The label is computed rather than fixed because it depends on both the opened arrangement
    // and purchase or hire.
    storyBox.labelOf = subjectCaption;
    const BoxRef story = d.add(storyBox);
    // "โดย" and the case's method, as the hub named it; the body repeats it twice.
    auto methodShown = [](const char* id) {
        Box b = printedOnly(text(id, kPage1, B::none(), {}),
                            [](const Context&) { return db::Value(methodText()); });
        b.width = 100;
        b.readOnly = true;
        return b;
    };
    const BoxRef method = d.add(methodShown("method"));
    Box body = printedOnly(text("school_body", kPage1, B::none(), QStringLiteral("ด้วย")),
                           [](const Context& c) { return db::Value(c.school()); });
    body.width = 200;
    const BoxRef school2 = d.add(body);
    // Starts from the stored story; the leave rule and the link rows below keep it in step when
    // the story box changes.
    Box copy1Box = printedOnly(text("story_copy1", kPage1, B::none(), QStringLiteral("มีความประสงค์จะซื้อ")),
                               rules::field("story"));
    copy1Box.hireLabel = QStringLiteral("มีความประสงค์จะจ้าง");
    copy1Box.width = 100;
    const BoxRef copy1 = d.add(copy1Box);
    const BoxRef groundMethod = d.add(methodShown("method_ground"));
    const TextRef ground = d.add(
        Text{kPage1,
             groundMethod,
             QStringLiteral(
                 "  และเพื่อให้เป็นไปตามระเบียบกระทรวงการคลังว่าด้วยการจัดซื้อจัดจ้างและการบริหารพัสดุภาครัฐ  พ.ศ. 2560  "
                 "จึงขอแต่งตั้งบุคคลผู้มีรายชื่อต่อไปนี้"),
             {},
             QStringLiteral("ground")});
    // The choices count from 1: one inspector, a committee, one to two inspectors, one to three
    // inspectors. Every test of the arrangement below relies on this order, so a new choice
    // belongs at the end.
    Box arrangementBox = optionBox("arrangement", kPage1, QStringLiteral("แต่งตั้ง  "),
                                   {QStringLiteral("ผู้ตรวจรับพัสดุ"), QStringLiteral("คณะกรรมการตรวจรับพัสดุ"),
                                    QStringLiteral("ผู้ตรวจรับพัสดุ 1-2 คน"), QStringLiteral("ผู้ตรวจรับพัสดุ 1-3 คน")},
                                   1);
    arrangementBox.source = [](const Context& c) {
        // A stored value outside 1 to 4 falls back to one inspector: 0 or 5 becomes 1, while 3
        // stays 3.
        const int stored = int(c.field("typekamkan").toNumber().toInt64());
        return db::Value(Decimal(stored >= 1 && stored <= 4 ? stored : 1));
    };
    const BoxRef arrangement = d.add(arrangementBox);
    // The second person appears for arrangements 2, 3 and 4, the third only for 2 and 4. The print
    // function for members repeats this table by hand, so both places must change together.
    const When second = rules::optionIs(arrangement, {2, 3, 4});
    const When third = rules::optionIs(arrangement, {2, 4});

    struct Member {
        BoxRef rank, name, pos;
        When shown;
    };
    std::vector<Member> members;
    // One row for each person, in the order rank, name, position, which the indexes 0, 1 and 2 in
    // the loop below depend on.
    const char* const slices[3][3] = {{"inspector1_rank", "inspector1_name", "inspector1_pos"},
                                      {"inspector2_rank", "inspector2_name", "inspector2_pos"},
                                      {"inspector3_rank", "inspector3_name", "inspector3_pos"}};
    for (int n = 0; n < 3; ++n) {
        const QByteArray key = "member" + QByteArray::number(n + 1);
        // The first person has an empty condition and so is not tied to the arrangement.
        const When shown = n == 0 ? When() : n == 1 ? second : third;
        auto member = [&](const char* part, const char* slice, int width, const QString& label) {
            Box b =
                printedOnly(text((key + part).constData(), kPage1, B::none(), label), rules::sliceOf(slice));
            b.width = width;
            b.shown = shown;
            b.tip = QStringLiteral("Link จากรายงานขอซื้อ/ขอจ้าง");
            return d.add(b);
        };
        // Braces evaluate their items from left to right, so the boxes are added as rank, name,
        // position. Ordinary call parentheses would not guarantee that order.
        Member m{member("_rank", slices[n][0], 30, {}), member("_name", slices[n][1], 60, {}),
                 member("_pos", slices[n][2], 60, QStringLiteral("ตำแหน่ง")), shown};
        members.push_back(m);
        // The caption "(1)" has the second person's condition, since a number makes no sense for a
        // single inspector. "(2)" and "(3)" need no condition of their own here.
        d.signers.push_back({.id = QString::fromLatin1(key),
                             .page = kPage1,
                             .caption = QStringLiteral("(%1)").arg(n + 1),
                             .rank = m.rank,
                             .name = m.name,
                             .position = m.pos,
                             .captionShown = n == 0 ? second : When()});
    }
    Box copy2Box = printedOnly(text("story_copy2", kPage1, B::none(), {}), rules::field("story"));
    copy2Box.labelOf = roleCaption;
    copy2Box.width = 100;
    const BoxRef copy2 = d.add(copy2Box);
    // This third method box anchors the two texts that follow, as method_ground anchors the ground
    // text above.
    const BoxRef dutyMethod = d.add(methodShown("method_duty"));
    d.add(Text{kPage1, dutyMethod, QStringLiteral("  ดังนี้"), {}});
    // The two wordings differ only in "ใบสั่งซื้อ" against "ใบสั่งจ้าง"; an edit to the rest of
    // the sentence has to be made in both.
    const TextRef duty =
        d.add(Text{kPage1, dutyMethod,
                   QStringLiteral("หน้าที่  ทำการตรวจรับพัสดุให้เป็นไปตามเงื่อนไขของสัญญา  ใบสั่งซื้อ  หรือข้อตกลงนั้น"),
                   QStringLiteral("หน้าที่  ทำการตรวจรับพัสดุให้เป็นไปตามเงื่อนไขของสัญญา  ใบสั่งจ้าง  หรือข้อตกลงนั้น"),
                   QStringLiteral("duty")});
    const BoxRef orderDate =
        d.add(serverDated("order_date", kPage1, B::slice("tang_date"), QStringLiteral("สั่ง ณ วันที่")));
    const DirectorBlock signer = executiveSigner(d, kPage1, QStringLiteral("tang_signer"), {});
    const BoxRef signDate = d.add(serverDated("sign_date", kPage1, B::slice("tang_sign_date"), {}));
    d.signers.push_back(directorSignature(QStringLiteral("signer"), kPage1, signer, signDate));
    d.add(printChoicesHeading(kPage2));
    const BoxRef mode = d.add(printModeBox(kPage2));
    const BoxRef emblem = d.add(emblemBox(kPage2));

    // --- buttons
    for (int n = 0; n < 3; ++n) {
        const Member& m = members[size_t(n)];
        const QByteArray key = "member" + QByteArray::number(n + 1);
        // Gives F7, F8 and F9 for the first, second and third person.
        const QString fkey = QStringLiteral(" F%1").arg(7 + n);
        Button pick = personPicker((key + "_pick").constData(), kPage1, kinds::committee(),
                                   QStringLiteral("ผู้ตรวจรับพัสดุ") + fkey,
                                   QStringLiteral("เลือกจากบุคลากร ประธาน/กรรมการ"), m.rank, m.name, m.pos);
        // Follows the arrangement chosen at the moment, unlike the subject, which keeps the opened
        // one. With choice 2 the first button reads "ประธานกรรมการ F7" and the others "กรรมการ";
        // with any other choice all read "ผู้ตรวจรับพัสดุ".
        pick.captionOf = [arrangement, n, fkey](const Context& c) {
            if (c.form.optionOf(arrangement) != 2) return QStringLiteral("ผู้ตรวจรับพัสดุ") + fkey;
            return (n == 0 ? QStringLiteral("ประธานกรรมการ") : QStringLiteral("กรรมการ")) + fkey;
        };
        // The three pickers of a person write to the same rank, name and position boxes, so a
        // later pick replaces an earlier one.
        Button officer = personPicker((key + "_dept_officer").constData(), kPage1, kinds::departmentOfficer(),
                                      {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุหน่วยงาน"), m.rank, m.name, m.pos);
        Button head = personPicker((key + "_dept_head").constData(), kPage1, kinds::departmentHead(), {},
                                   QStringLiteral("เลือกจากหัวหน้าหน่วยงาน"), m.rank, m.name, m.pos);
        // The buttons share the condition of the person's boxes, so nobody can be picked into
        // hidden ones.
        pick.shown = officer.shown = head.shown = m.shown;
        d.add({pick, officer, head});
    }
    d.add(directorButtons(kPage1, signer));
    d.add(dateButtons(orderDate, kPage1, {DateButton::Server}));
    d.add(dateButtons(signDate, kPage1, {DateButton::Server}));
    d.add(valueDialogButton(kPage1, number, {}));
    d.add(printAll(kPage1));
    d.add(printButtons(kPage2));
    Button view = viewer();
    view.caption = QStringLiteral("รายการ F4");
    d.add(view);

    // --- link lists
    const SignerBoxes signerBoxes{signer.rank, signer.name, signer.pos1, signer.pos2, signDate};
    const Cited byRequest = requestDirector();
    const Cited byApproval = approvalDirector(DateFallback::ApprovalDate);
    // The number may come from the request memo or the approval report, the same two sources that
    // link_all uses for it below.
    d.links.push_back({QStringLiteral("link_number"),
                       kPage1,
                       number,
                       {valueRow(kRequestMemo, "d_char25", rules::field("nonote"), {number}),
                        valueRow(kApprovalReport, "d_char25", approvalNumber(), {number})}});
    // Only the request memo is offered as a source. The row fills the story and both copies
    // together, so the three texts stay equal.
    d.links.push_back({QStringLiteral("link_story"),
                       kPage1,
                       story,
                       {valueRow(kRequestMemo, "d_char100", rules::field("story"), {story, copy1, copy2})}});
    d.links.push_back({QStringLiteral("link_date"),
                       kPage1,
                       orderDate,
                       {valueRow(kRequestMemo, "d_tday", rules::field("d_note"), {orderDate}),
                        valueRow(kApprovalReport, "d_tday", rules::field("d_anu"), {orderDate})}});
    d.links.push_back({QStringLiteral("link_signer"),
                       kPage1,
                       signer.name,
                       {signerRow(kRequestMemo, signerBoxes, byRequest),
                        signerRow(kApprovalReport, signerBoxes, byApproval)}});
    // Gathers the request memo's sources from the single lists above into one choice. A source
    // changed there must be changed here as well, or the two ways of linking would give different
    // values.
    std::vector<Fill> fromRequest = {{number, rules::field("nonote")},
                                     {story, rules::field("story")},
                                     {copy1, rules::field("story")},
                                     {copy2, rules::field("story")},
                                     {orderDate, rules::field("d_note")}};
    for (const Fill& f : fills(signerBoxes, byRequest))
        fromRequest.push_back(f);
    // Carries no story, so linking everything from the approval report leaves the story and its
    // copies as they are.
    std::vector<Fill> fromApproval = {{number, approvalNumber()}, {orderDate, rules::field("d_anu")}};
    for (const Fill& f : fills(signerBoxes, byApproval))
        fromApproval.push_back(f);
    d.links.push_back({QStringLiteral("link_all"),
                       kPage1,
                       {},
                       {{.name = kRequestMemo, .columns = {}, .copies = fromRequest},
                        {.name = kApprovalReport, .columns = {}, .copies = fromApproval}}});

    // An edited school heading is carried into the body on leaving the box. The copy runs one way:
    // a change made in the body does not reach the heading.
    d.leaves.push_back({school1, {{school2, rules::boxOf(school1)}}});
    d.leaves.push_back({story, {{copy1, rules::boxOf(story)}, {copy2, rules::boxOf(story)}}});

    // --- element flags; 13-16 are the second and third members', 19 the signature date's
    const std::pair<Anchor, When> flags[] = {{school1, {}},
                                             {number, {}},
                                             {story, {}},
                                             {method, {}},
                                             {school2, {}},
                                             {copy1, {}},
                                             {ground, {}},
                                             {arrangement, {}},
                                             {members[0].name, {}},
                                             {members[0].pos, {}},
                                             {copy2, {}},
                                             {duty, {}},
                                             {members[1].name, second},
                                             {members[1].pos, second},
                                             {members[2].name, third},
                                             {members[2].pos, third},
                                             {orderDate, {}},
                                             {signer.name, {}},
                                             {signDate, {}}};
    // Flags take their numbers from the order of this array, counting from 1: the second person's
    // name is entry 13 and the signature date entry 19. Inserting or moving an entry shifts every
    // number after it, and the paper would then show or hide the wrong elements.
    for (const auto& [beside, shown] : flags)
        d.flag(kPage1, beside, shown);

    // The arrangement, the persons and the copies of the story are absent, so what is changed in
    // those boxes serves the print and is not among the saved items.
    for (const BoxRef& b :
         {number, story, orderDate, signer.rank, signer.name, signer.pos1, signer.pos2, signDate})
        d.save.push_back(SaveItem::box(b));
    d.settings = {QStringLiteral("p_tang"), {mode, emblem}};

    // Captures the list of persons by value because the returned Source lives on in the definition
    // after build() has ended.
    const auto member = [members, arrangement](int n) {
        return Source([members, arrangement, n](const Context& c) {
            const int a = c.form.optionOf(arrangement);
            // Written out from the current choice: arrangement 3 prints the first two persons and
            // blanks the third, arrangement 4 prints all three.
            const bool shown = n == 0 || (n == 1 && a != 1) || (n == 2 && (a == 2 || a == 4));
            const Member& m = members[size_t(n)];
            // A person not shown prints as 150 blanks, the sum of the box widths 30, 60 and 60, so
            // text still held by hidden boxes does not reach the paper.
            return db::Value(shown ? c.form.textOf(m.rank) + c.form.textOf(m.name) + c.form.textOf(m.pos)
                                   : QString(150, u' '));
        });
    };
    PrintPath p;
    p.id = QStringLiteral("order");
    p.layouts = {QStringLiteral("re2tang")};
    // The order's number and subject are taken from the stored slice and field, whereas the
    // persons, the arrangement, the school and value 23 come from the boxes. Text typed but not
    // saved therefore affects only the second group.
    p.values = {
        {5, Ph::Before, rules::printMode(mode)},
        {6, Ph::Before, rules::flags()},
        {7, Ph::UnderLock,
         [](const Context& c) {
             // Only the number is trimmed, which keeps the two spaces after "ที่"; an empty number
             // leaves just that prefix.
             return db::Value(QStringLiteral("ที่  ") + c.slice("tang_number").toText().trimmed());
         }},
        {8, Ph::UnderLock,
         [](const Context& c) {
             return db::Value(subjectCaption(c.form) + c.field("story").toText().trimmed());
         }},
        {9, Ph::UnderLock, [](const Context&) { return db::Value(methodText()); }},
        {10, Ph::UnderLock, rules::emblem(emblem)},
        {11, Ph::UnderLock, rules::trimmedBox(school2)},
        {12, Ph::UnderLock,
         [](const Context& c) {
             return db::Value(c.row.dyma() == 1 ? QStringLiteral("ซื้อ") : QStringLiteral("จ้าง"));
         }},
        {13, Ph::UnderLock,
         [](const Context& c) {
             // No space is put between the two parts: a purchase whose story is "กระดาษ" prints
             // "การซื้อกระดาษ".
             return db::Value((c.row.dyma() == 1 ? QStringLiteral("การซื้อ") : QStringLiteral("การจ้าง")) +
                              c.field("story").toText().trimmed());
         }},
        {14, Ph::UnderLock, member(0)},
        {15, Ph::UnderLock, member(1)},
        {16, Ph::UnderLock, member(2)},
        {22, Ph::UnderLock,
         [school1](const Context& c) {
             // Uses the heading's box, while value 11 uses the one in the body, so each prints its
             // own text if the user makes them differ.
             return db::Value(QStringLiteral("คำสั่ง") + c.form.textOf(school1).trimmed());
         }},
        {23, Ph::UnderLock, rules::boxOf(copy1)},
        {26, Ph::UnderLock, rules::option(arrangement)},
    };
    d.prints = {p};
    // The signature's name between "(" and ")", as the paper prints it.
    for (Signer& s : d.signers)
        if (s.id == QLatin1String("signer")) s.bracket = Signer::Bracket::Name;
    return d;
}

} // namespace

const DocumentDef& f2tang() {
    // Built on the first call and kept until the program ends, so every caller gets the same
    // object and may keep its address.
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::specifications
