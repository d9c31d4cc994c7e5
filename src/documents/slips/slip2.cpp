// Requisition slip type 2: the head with its agency lines, book and number, the lines with the
// requested and the granted quantity, the requisitioner, the receiver, the approver and the checking
// officer, and the assignment by which the requisitioner lets somebody else receive the goods. Three
// heading texts are the year's, kept by their own buttons.
#include "cases/notice.h"
#include "core/session.h"
#include "db/cursor.h"
#include "db/scopedlock.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/slips/common.h"

namespace mrv::documents::slips {

namespace {

using namespace parts;
using B = Binding;

// "เลือกหน่วยงาน": the department chooser, which always ends on a department; its name fills the box.
const PickerKind& sectionDepartment() {
    // The kind is built once and handed out by reference. The names in parts and the keys returned
    // by chosen have to stay the same, or a chosen value finds no matching part.
    static const PickerKind k{
        .opener = QStringLiteral("fedpart2"),
        .parts = {QStringLiteral("name"), QStringLiteral("id"), QStringLiteral("abbreviation")},
        .chosen = []() -> std::optional<Picked> {
            // The choice is not passed back by the chooser itself: it is read from the row on
            // which the session's kgroup cursor stands.
            const db::Cursor& g = session().work()[QStringLiteral("kgroup")];
            // With the cursor past the last row there is no department to read, so the result is
            // "nothing chosen" and not a set of empty parts.
            if (g.eof()) return std::nullopt;
            return Picked{{QStringLiteral("name"), g.text(QStringLiteral("part"))},
                          {QStringLiteral("id"), g.number(QStringLiteral("idno"))},
                          {QStringLiteral("abbreviation"), g.text(QStringLiteral("yopart"))}};
        },
    };
    return k;
}

// A heading kept for the next slips of the year: the box into its field of address, after the question.
Button keepHeading(const char* id, int page, const BoxRef& box, const char* field) {
    Button b;
    b.id = QString::fromLatin1(id);
    b.page = page;
    b.tip = QStringLiteral("เก็บค่าไว้ใช้ครั้งต่อไป");
    b.look = QStringLiteral("keep");
    b.beside = box;
    // The name is copied into a QString and captured by value together with the box, because the
    // press runs long after this function has returned.
    const QString target = QString::fromLatin1(field);
    b.press = [box, target](DocumentModel& m, const Button&) {
        const QString asked = QStringLiteral("เก็บค่านี้ไว้ใช้ครั้งต่อไป");
        // The answer is awaited before the lock is taken, so the row is not held while the
        // question is open. Any answer other than OK ends here with nothing written.
        if (session().message({asked, asked, Icon::Question, Buttons::OkCancel, 1}) != Answer::Ok)
            return Outcome::Nothing;
        db::Cursor& address = session().work()[QStringLiteral("address")];
        {
            // The inner braces limit the lock to the write: it is released before the refresh
            // below, and also on the early return.
            const db::RowLock lock(address);
            if (!lock.held()) {
                cases::show(cases::notices::kLockRefused);
                return Outcome::Refused;
            }
            // Only the one target field of the current address row is written, with the text now
            // in the box. Blanks around it may be stored too; trimmedAddress removes them when the
            // heading is read again.
            address.table().write(address.recno(), {{target, m.textOf(box)}});
        }
        // The cursor is read again so that later headings see the new value, except while it
        // carries modifications that a refresh could replace.
        if (!address.modified()) address.refresh();
        return Outcome::Done;
    };
    return b;
}

// The lambda keeps the pointer itself, not a copy of the name, so callers must pass a string
// literal or something else that lives as long as the definition. The field is read whenever the
// source is evaluated, not when the slip is declared.
Source trimmedAddress(const char* field) {
    return [field](const Context& c) { return db::Value(c.address(field).toText().trimmed()); };
}

// The box has no binding, so its text does not belong to the slip's record. It opens from the
// given source, and a changed text outlasts the form only where a keepHeading button writes it
// back to address; agency has no such button.
Box heading(const char* id, int page, int width, Source from, const QString& label = {}) {
    Box b = printedOnly(text(id, page, B::none(), label), std::move(from));
    b.width = width;
    return b;
}

DocumentDef build() {
    DocumentDef d;
    frame(d, 2);

    // --- page 1: the head; the lines are the page's own part
    const TextRef legend = d.add(Text{kPage1, {}, kTransferLegend, {}, QStringLiteral("legend")});
    // Title and legend are added with an id and their refs kept, because both are flagged below.
    const TextRef title = d.add(Text{kPage1, {}, QStringLiteral("ใบเบิกพัสดุ"), {}, QStringLiteral("title")});
    const Head head = addHead(d);
    const BoxRef agency = d.add(heading("agency", kPage1, 70, trimmedAddress("sangkad1")));
    const BoxRef affiliation = d.add(heading("affiliation", kPage1, 200, trimmedAddress("p_out1")));
    const BoxRef book = d.add(text("booknoout", kPage1, B::field("booknoout"), QStringLiteral("เล่มที่")));
    const BoxRef number = d.add(text("lagtiout", kPage1, B::field("lagtiout"), QStringLiteral("เลขที่")));
    const BoxRef section = d.add(heading("section_label", kPage1, 20, trimmedAddress("p_out2")));
    // The box has no label. Besides typing, it is filled by the school button or by the department
    // chooser below, and unlike the headings around it, it is saved with the slip.
    const BoxRef fay = d.add(text("fay", kPage1, B::field("fay"), {}));
    const BoxRef day1 = d.add(date("day1", kPage1, B::field("day1"), QStringLiteral("วันที่")));
    const BoxRef chay = d.add(
        text("chay", kPage1, B::field("chay"), QStringLiteral("ข้าพเจ้าขอเบิกพัสดุตามรายการต่อไปนี้  เพื่อใช้ในงาน")));

    // --- page 2: the signers
    const Requisitioner req = addRequisitioner(d, kPage2);
    d.add(Text{kPage2, req.position, QStringLiteral("ได้รับของไปถูกต้องแล้ว"), {}});
    const BoxRef receiverRank = d.add(rank("receiver_rank", kPage2, B::slice("out_rank3")));
    // Field mob holds the receiver here, with the rank in out_rank3, while slip 1 uses mob with
    // out_rank1 for the person who receives on behalf. The two slips share these fields, so a
    // change to one affects what the other shows for the same case.
    const BoxRef receiverName = d.add(text("mob", kPage2, B::field("mob"), QStringLiteral("ผู้รับของ")));
    const BoxRef received = d.add(date("day2", kPage2, B::field("day2"), QStringLiteral("วันที่")));
    addSigner(d, "receiver", kSigning + QStringLiteral("ผู้รับของ"), receiverRank, receiverName, {}, received);
    const TextRef approval =
        d.add(Text{kPage2, received, QStringLiteral("อนุญาตให้เบิกจ่ายได้"), {}, QStringLiteral("approval")});
    // The approver signs over the title the year keeps; the officer who checked signs with no name.
    const BoxRef approverTitle =
        d.add(heading("approver_title", kPage2, 20, trimmedAddress("p_out3"), kSigning));
    const TextRef checked = d.add(
        Text{kPage2, approverTitle, QStringLiteral("ได้ตรวจ หักจำนวนแล้ว"), {}, QStringLiteral("checked")});
    d.add(Text{kPage2, approverTitle, kSigning + QStringLiteral("เจ้าหน้าที่"), {}});
    // The assignment: blank while no receiver is named; the receiver and the requisitioner before one
    // is stored.
    const BoxRef assigneeName =
        d.add(text("assignee_name", kPage2, B::slice("out2_assignee_name"), {}, rules::field("mob")));
    // On this slip the name is added ahead of its rank, because rank() takes the name's ref as its
    // last argument. That avoids the patch by index that slip 1 needs.
    const BoxRef assigneeRank =
        d.add(rank("assignee_rank", kPage2, B::slice("out_rank1"),
                   unlessBlank(rules::field("mob"), rules::sliceOf("out_rank3")), assigneeName));
    // Two conditions meet here: nothing is stored yet and mob is filled. With mob blank the
    // assigner stays blank even if nameberg holds a requisitioner, since there is nobody to assign
    // to.
    const BoxRef assignerName =
        d.add(text("assigner_name", kPage2, B::slice("out2_assigner_name"), QStringLiteral("ผู้มอบ"),
                   unlessBlank(rules::field("mob"), rules::field("nameberg"))));
    const BoxRef assignerRank =
        d.add(rank("assigner_rank", kPage2, B::slice("out_rank2"),
                   unlessBlank(rules::field("mob"), rules::sliceOf("berg_rank")), assignerName));
    addSigner(d, "assignee", QStringLiteral("ได้มอบให้"), assigneeRank, assigneeName);
    d.add(Text{kPage2, assigneeName, QStringLiteral("เป็นผู้รับของแทน"), {}});
    // One string of 40 dots serves both the assigner's and the assignee's signing lines, which
    // keeps them equally long.
    const QString assigned = QStringLiteral("(ลงชื่อ)") + QString(40, u'.');
    addSigner(d, "assigner", assigned + QStringLiteral("ผู้มอบ"), assignerRank, assignerName);
    d.add(Text{kPage2, assignerName, assigned + QStringLiteral("ผู้รับมอบ"), {}});

    // --- page 3
    PrintPage print = addPrintPage(d);
    d.settings.field = QStringLiteral("p_out_b");

    // --- page 1 buttons and lists
    d.add(valueButton("agency_default", kPage1, QStringLiteral("ให้ค่าเป็น ชื่อต้นสังกัดระดับกรม"),
                      {{agency, trimmedAddress("sangkad1")}}));
    d.add(valueButton("affiliation_default", kPage1, QStringLiteral("ให้ค่าเป็น ชื่อต้นสังกัดระดับจังหวัด+เขตพื้นที่"),
                      {{affiliation, [](const Context& c) {
                            // The two address fields are trimmed first and then joined with one
                            // space, so "A " and " B" give "A B". If one is empty the joining
                            // space remains in the box; the print slot trims it off.
                            return db::Value(c.address("sangkad2").toText().trimmed() + u' ' +
                                             c.address("sangkad3").toText().trimmed());
                        }}}));
    // The heading goes to p_out1, the field its box opens from, so the next slip starts with the
    // kept text. The box and the button have to name the same field.
    d.add(keepHeading("affiliation_keep", kPage1, affiliation, "p_out1"));
    d.add(valueButton("section_default", kPage1, QStringLiteral("ให้ค่าเป็น ฝ่าย/งาน"),
                      {{section, rules::text(QStringLiteral("ฝ่าย/งาน"))}}));
    d.add(keepHeading("section_keep", kPage1, section, "p_out2"));
    d.add(valueButton("fay_school", kPage1, QStringLiteral("ให้ค่าเป็นโรงเรียน..."),
                      {{fay, [](const Context& c) { return db::Value(c.school().trimmed()); }}}));
    // The chooser is reused for a department by putting fay in the place where the staff pickers
    // pass the rank box, the first target, which meets the kind's first part, the name. The id and
    // the abbreviation have no box to go to.
    Button department = personPicker("fay_department", kPage1, sectionDepartment(), {},
                                     QStringLiteral("เลือกหน่วยงาน"), fay, {}, {});
    department.checks = false;
    department.beside = fay;
    d.add(department);
    d.add(dateButtons(day1, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    d.add(copyDate(day1, kPage1, {received}));
    d.add(printAll(kPage1));
    const Source inspectionDate = rules::field("dayrub1");
    // Unlike slip 1, this list copies no inspector's name: the inspection supplies only the slip's
    // date and the receiver's date.
    d.links.push_back(
        {QStringLiteral("link_all"),
         kPage1,
         {},
         {{.name = kInspection, .copies = {{day1, inspectionDate}, {received, inspectionDate}}}}});
    d.links.push_back({QStringLiteral("link_day1"),
                       kPage1,
                       day1,
                       {{.name = kInspection,
                         .columns = {{QStringLiteral("d_tday"), inspectionDateText()}},
                         .copies = {{day1, inspectionDate}}}}});

    // --- page 2 buttons and lists
    Button titleDefault =
        valueButton("approver_title_default", kPage2, QStringLiteral("ให้ค่าเป็น หัวหน้าหน่วยพัสดุ"),
                    {{approverTitle, rules::text(QStringLiteral("หัวหน้าหน่วยพัสดุ"))}});
    d.add(titleDefault);
    d.add(keepHeading("approver_title_keep", kPage2, approverTitle, "p_out3"));
    // After the receiver is picked (or not): the assignment from the receiver and the requisitioner,
    // or blank without a receiver.
    const Source receiver = rules::boxOf(receiverName);
    // The receiver's name decides all four boxes. With receiver A and requisitioner B, the
    // assignee becomes A and the assigner B, with their ranks; with a blank receiver all four are
    // emptied, including what was typed before. The sources read the boxes, so they must run after
    // the pick has filled the receiver.
    const std::vector<Fill> assignment = {{assigneeRank, unlessBlank(receiver, rules::boxOf(receiverRank))},
                                          {assigneeName, unlessBlank(receiver, receiver)},
                                          {assignerRank, unlessBlank(receiver, rules::boxOf(req.rank))},
                                          {assignerName, unlessBlank(receiver, rules::boxOf(req.name))}};
    d.add(pickThenFill(personPicker("receiver_pick", kPage2, kinds::staff(), QStringLiteral("ผู้รับของ F5"),
                                    QStringLiteral("เลือกชื่อบุคลากร จากตำแหน่งลงชื่อ"), receiverRank, receiverName,
                                    {}),
                       assignment));
    // A requisitioner who receives the goods in person assigns nobody, so the four boxes of the
    // assignment are emptied in the same press that copies rank and name.
    d.add(fillButton("receiver_is_requisitioner", kPage2, QStringLiteral("ชื่อผู้รับของ ตรงกับ ชื่อผู้เบิก"),
                     {{receiverRank, rules::boxOf(req.rank)},
                      {receiverName, rules::boxOf(req.name)},
                      {assigneeRank, rules::text({})},
                      {assigneeName, rules::text({})},
                      {assignerRank, rules::text({})},
                      {assignerName, rules::text({})}},
                     receiverName));
    d.add(dateButtons(received, kPage2, {DateButton::Server}));
    d.links.push_back({QStringLiteral("link_day2"),
                       kPage2,
                       received,
                       {{.name = kInspection, .copies = {{received, inspectionDate}}}}});
    // Leaving the receiver's name: the names of the assignment follow it; their ranks stay.
    d.leaves.push_back({receiverName,
                        {{assigneeName, unlessBlank(receiver, receiver)},
                         {assignerName, unlessBlank(receiver, rules::boxOf(req.name))}}});

    // --- element flags: ten of the head, seven of the signers
    for (const Anchor& a : {Anchor(title), Anchor(agency), Anchor(affiliation), Anchor(book), Anchor(number),
                            Anchor(fay), Anchor(day1), Anchor(head.number), Anchor(chay), Anchor(legend)})
        d.flag(kPage1, a);
    // The assignment is flagged by its two names alone. The approver's title has no flag, though
    // the texts around it, approval and checked, do.
    for (const Anchor& a : {Anchor(req.name), Anchor(receiverName), Anchor(received), Anchor(approval),
                            Anchor(checked), Anchor(assigneeName), Anchor(assignerName)})
        d.flag(kPage2, a);

    // --- the save
    for (const BoxRef& b : {book, number, fay, day1, chay, receiverName, received, assigneeName, assignerName,
                            assigneeRank, assignerRank, receiverRank})
        d.save.push_back(SaveItem::box(b));

    // The four headings are missing from the save list, so the print takes them from the boxes. A
    // heading changed for this slip is printed as it stands, whether or not it was kept for the
    // year.
    addPrints(d, print, QStringLiteral("re2out21"), QStringLiteral("re2out22"), true,
              {{7, PrintSlot::Phase::Before, rules::trimmedBox(agency)},
               {8, PrintSlot::Phase::Before, rules::trimmedBox(affiliation)},
               {9, PrintSlot::Phase::Before, rules::trimmedBox(section)},
               {10, PrintSlot::Phase::Before, rules::trimmedBox(approverTitle)}});
    return d;
}

} // namespace

const DocumentDef& f2out2() {
    static const DocumentDef d = build();
    return d;
}

const std::vector<const DocumentDef*>& declarations() {
    // Taking the addresses builds both definitions on the first call. The pointers stay valid
    // because each definition is a function-local static; the list runs in order of slip type.
    static const std::vector<const DocumentDef*> all = {&f2out1(), &f2out2()};
    return all;
}

} // namespace mrv::documents::slips
