// Requisition slip type 1: the head and the lines with the granted quantity, the requester, the
// approver ("ผู้สั่งจ่าย", by default the year's deputy or head of supplies), the giver who hands the
// goods to a receiver on behalf, and the receiver.
#include "core/thaitext.h"
#include "documents/model.h"
#include "documents/rules.h"
#include "documents/slips/common.h"

namespace mrv::documents::slips {

namespace {

using namespace parts;
using B = Binding;

// Boxes of pages 1 and 2 are added before the buttons, link lists, leave rules, flags, save list
// and print slots, because those hold the refs that d.add returns. A new box has to be added above
// the first step that names it.
DocumentDef build() {
    DocumentDef d;
    frame(d, 1);

    // --- page 1: the head; the lines are the page's own part
    const TextRef legend = d.add(Text{kPage1, {}, kTransferLegend, {}, QStringLiteral("legend")});
    d.add(Text{kPage1, {}, QStringLiteral("ใบเบิกพัสดุ"), {}});
    const Head head = addHead(d);
    Box officeBox = officeLine(kPage1);
    // The school's name at every opening, printed, never stored.
    officeBox.source = [](const Context& c) { return db::Value(c.school().trimmed()); };
    // The ref is kept for the page's flags and for print slot 7. The box is not in the save list,
    // so the print reads it from the form and not from the record.
    const BoxRef office = d.add(officeBox);
    const BoxRef day1 = d.add(date("day1", kPage1, B::field("day1"), QStringLiteral("วันที่")));
    const BoxRef chay = d.add(
        text("chay", kPage1, B::field("chay"), QStringLiteral("ข้าพเจ้าขอเบิกสิ่งของตามรายการต่อไปนี้  เพื่อใช้ในการ")));

    // --- page 2: the signers
    const Requisitioner req = addRequisitioner(d, kPage2);
    d.add(Text{kPage2, req.position, QStringLiteral("อนุญาตให้เบิกได้"), {}});
    // The approver: stored once a name is; the year's default approver before.
    const BoxRef approverRank =
        d.add(rank("approver_rank", kPage2, B::slice("out1_approver_rank"), rules::address("sadmin3")));
    const BoxRef approverName =
        d.add(text("admin3", kPage2, B::field("admin3"), QStringLiteral("ผู้สั่งจ่าย"), rules::address("admin3")));
    // The rank was added before its name existed, so the link from rank to name is patched in
    // afterwards. The name is the last box and the rank the one before it: with the rank at index
    // 9 and the name at 10, size() is 11 and 11 - 2 gives 9. A box added between the two would
    // receive blankOf in the rank's place.
    d.boxes[d.boxes.size() - 2].blankOf = approverName;
    Box approverPos =
        text("admin4", kPage2, B::field("admin4"), QStringLiteral("ตำแหน่ง"), rules::address("admin4"));
    // Here the name's ref already exists, so the position can be tied to it before it is added and
    // needs no lookup by index.
    approverPos.blankOf = approverName;
    const BoxRef approverPosition = d.add(approverPos);
    const BoxRef date1 = d.add(date("d_mob", kPage2, B::field("d_mob"), QStringLiteral("วันที่")));
    addSigner(d, "approver", kSigning + QStringLiteral("ผู้สั่งจ่าย"), approverRank, approverName,
              approverPosition, date1, true);
    d.add(Text{kPage2, approverPosition, QStringLiteral("หัวหน้าหน่วยพัสดุ"), {}});
    // The receiver on behalf and the giver who hands the goods over to them.
    const BoxRef behalfRank = d.add(rank("behalf_rank", kPage2, B::slice("out_rank1")));
    const BoxRef behalfName = d.add(text("mob", kPage2, B::field("mob"), {}));
    // This signer has neither a position nor a date box; the three dates of page 2 belong to the
    // approver, the giver and the receiver.
    addSigner(d, "behalf", QStringLiteral("ได้มอบให้"), behalfRank, behalfName);
    d.add(Text{kPage2, behalfName, QStringLiteral("เป็นผู้รับของแทน"), {}});
    const BoxRef giverRank = d.add(rank("giver_rank", kPage2, B::slice("out_rank2")));
    const BoxRef giverName = d.add(text("pumob", kPage2, B::field("pumob"), QStringLiteral("ผู้มอบ")));
    const BoxRef date2 = d.add(date("day2", kPage2, B::field("day2"), QStringLiteral("วันที่")));
    addSigner(d, "giver", kSigning + QStringLiteral("ผู้มอบ"), giverRank, giverName, {}, date2, true);
    d.add(Text{kPage2, date2, QStringLiteral("ได้รับของครบถ้วนถูกต้องแล้ว"), {}});
    // The receiver: stored once a name is; before, the receiver on behalf.
    const BoxRef receiverRank = d.add(rank("receiver_rank", kPage2, B::slice("out_rank3"),
                                           unlessBlank(rules::field("mob"), rules::sliceOf("out_rank1"))));
    // While no receiver name is stored, the box opens with field mob, the same field that the
    // receiver on behalf is bound to. The rank above takes out_rank1 under the same condition, and
    // stays blank when mob is blank, so a rank does not appear without a person.
    const BoxRef receiverName = d.add(text("receiver_name", kPage2, B::slice("out1_receiver_name"),
                                           QStringLiteral("ผู้รับของ"), rules::field("mob")));
    // Same patch as for the approver: the receiver's rank must be the box added directly before
    // the receiver's name.
    d.boxes[d.boxes.size() - 2].blankOf = receiverName;
    const BoxRef date3 = d.add(date("day3", kPage2, B::field("day3"), QStringLiteral("วันที่")));
    addSigner(d, "receiver", kSigning + QStringLiteral("ผู้รับของ"), receiverRank, receiverName, {}, date3,
              true);

    // --- page 3
    PrintPage print = addPrintPage(d);
    d.settings.field = QStringLiteral("p_out");

    // --- page 1 buttons and lists
    d.add(dateButtons(day1, kPage1, {DateButton::FiscalStart, DateButton::Server, DateButton::FiscalEnd}));
    // One press carries the slip's date into the approver's, the giver's and the receiver's dates;
    // the link lists below can set those three from the inspection instead.
    d.add(copyDate(day1, kPage1, {date1, date2, date3}));
    d.add(printAll(kPage1));
    const Source inspectionDate = rules::field("dayrub1");
    // The purpose is cut to its first 50 characters, so a text of 60 loses its last 10. The same
    // source serves the list's column and the copy, so the row shows exactly what will land in the
    // box.
    const Source purpose = [](const Context& c) { return db::Value(c.row.text("buyfor").left(50)); };
    const LinkRow request{.name = QStringLiteral("รายงานขอซื้อ/ขอจ้าง"), .copies = {{chay, purpose}}};
    // The first inspector is copied both as receiver on behalf and as receiver, and the inspection
    // date goes to the slip's date and the three signing dates. The giver and the approver's name,
    // rank and position are left as they are.
    const LinkRow inspection{.name = kInspection,
                             .copies = {{day1, inspectionDate},
                                        {behalfRank, rules::sliceOf("inspector1_rank")},
                                        {behalfName, rules::sliceOf("inspector1_name")},
                                        {receiverRank, rules::sliceOf("inspector1_rank")},
                                        {receiverName, rules::sliceOf("inspector1_name")},
                                        {date1, inspectionDate},
                                        {date2, inspectionDate},
                                        {date3, inspectionDate}}};
    d.links.push_back({QStringLiteral("link_all"), kPage1, {}, {request, inspection}});
    // The single-date list offers the same inspection but copies the date alone, so a user can
    // take it without replacing the names that link_all would fill.
    d.links.push_back({QStringLiteral("link_day1"),
                       kPage1,
                       day1,
                       {{.name = kInspection,
                         .columns = {{QStringLiteral("d_tday"), inspectionDateText()}},
                         .copies = {{day1, inspectionDate}}}}});
    // Name and source come from the request row above, so this list and link_all cannot drift
    // apart.
    d.links.push_back({QStringLiteral("link_chay"),
                       kPage1,
                       chay,
                       {{.name = request.name,
                         .columns = {{QStringLiteral("d_char50"), purpose}},
                         .copies = {{chay, purpose}}}}});

    // --- page 2 buttons and lists
    const QString staffTip = QStringLiteral("เลือกชื่อบุคลากร จากตำแหน่งลงชื่อ");
    // The receiver follows the receiver on behalf, also when the pick is cancelled.
    d.add(pickThenFill(personPicker("behalf_pick", kPage2, kinds::staff(), QStringLiteral("เป็นผู้รับของแทน F5"),
                                    staffTip, behalfRank, behalfName, {}),
                       {{receiverRank, rules::boxOf(behalfRank)}, {receiverName, rules::boxOf(behalfName)}}));
    d.add(personPicker("giver_pick", kPage2, kinds::staff(), QStringLiteral("ผู้มอบ F6"), staffTip, giverRank,
                       giverName, {}));
    d.add(personPicker("approver_pick", kPage2, kinds::staff(), QStringLiteral("ผุ้สั่งจ่าย F7"), staffTip,
                       approverRank, approverName, approverPosition));
    // This pick lets the receiver differ from the receiver on behalf. A later behalf_pick replaces
    // the choice, because its fills write both receiver boxes.
    d.add(personPicker("receiver_pick", kPage2, kinds::staff(), QStringLiteral("ผู้รับของ F8"), staffTip,
                       receiverRank, receiverName, {}));
    // The values are taken from the requisitioner's boxes, so a name just typed there is copied
    // even before the slip is saved.
    d.add(fillButton("giver_is_requisitioner", kPage2, QStringLiteral("ชื่อผู้มอบ ตรงกับ ชื่อผู้เบิก"),
                     {{giverRank, rules::boxOf(req.rank)}, {giverName, rules::boxOf(req.name)}}));
    d.add(fillButton("receiver_is_requisitioner", kPage2, QStringLiteral("ชื่อผู้รับของ ตรงกับ ชื่อผู้เบิก"),
                     {{receiverRank, rules::boxOf(req.rank)}, {receiverName, rules::boxOf(req.name)}}));
    d.add(fillButton("giver_is_approver", kPage2, QStringLiteral("ชื่อผู้มอบ ตรงกับ ผู้สั่งจ่าย"),
                     {{giverRank, rules::boxOf(approverRank)}, {giverName, rules::boxOf(approverName)}},
                     giverRank));
    // The approver's, giver's and receiver's dates get identical helpers. The date's ref is part
    // of the list's id, which keeps the three ids distinct.
    for (const BoxRef& day : {date1, date2, date3}) {
        d.add(dateButtons(day, kPage2, {DateButton::Server}));
        d.links.push_back({QStringLiteral("link_") + day,
                           kPage2,
                           day,
                           {{.name = kInspection,
                             .columns = {{QStringLiteral("d_tday"), inspectionDateText()}},
                             .copies = {{day, inspectionDate}}}}});
    }
    // On leaving the typed name only the receiver's name follows; the receiver's rank is left
    // alone. Picking a person through behalf_pick fills both.
    d.leaves.push_back({behalfName, {{receiverName, rules::boxOf(behalfName)}}});

    // --- element flags: five of the head, ten of the signers
    for (const Anchor& a : {Anchor(office), Anchor(head.number), Anchor(day1), Anchor(chay), Anchor(legend)})
        d.flag(kPage1, a);
    // The names stand for their signers here; the rank boxes have no flag of their own.
    for (const Anchor& a : {Anchor(req.name), Anchor(req.position), Anchor(approverName),
                            Anchor(approverPosition), Anchor(date1), Anchor(behalfName), Anchor(giverName),
                            Anchor(date2), Anchor(receiverName), Anchor(date3)})
        d.flag(kPage2, a);

    // --- the save: the slip's fields, its slices rebuilt in their packed fields
    for (const BoxRef& b : {day1, chay, behalfName, giverName, approverName, approverPosition, date1, date2,
                            date3, receiverName, behalfRank, giverRank, receiverRank, approverRank})
        d.save.push_back(SaveItem::box(b));

    addPrints(d, print, QStringLiteral("re2out11"), QStringLiteral("re2out12"), false,
              {{7, PrintSlot::Phase::Before, rules::trimmedBox(office)}});
    return d;
}

} // namespace

// The definition is built on the first call and lives until the program ends, so callers may keep
// the reference and declarations() may keep its address. It is shared, hence const.
const DocumentDef& f2out1() {
    static const DocumentDef d = build();
    return d;
}

} // namespace mrv::documents::slips
