// What the request memos share: the signature page's blocks and pickers, the requisitioner that
// follows the first inspector, and the question between the item-list attachments.
#include "core/session.h"
#include "documents/model.h"
#include "documents/requests/requests.h"
#include "documents/rules.h"

namespace mrv::documents::requests {

using namespace parts;
using B = Binding;

// Adds the boxes signer by signer and only then makes the four blocks, so that each block is given
// refs that are already filled. The officer's defaults come from the current row of namepas, those
// of the head and the extra signer from the address table. The order of the adds matters, because
// three ranks are reached by index right after their names.
Signatures addSignatures(DocumentDef& d, int page, const SignatureWording& w) {
    Signatures s;
    s.officerRank = d.add(
        rank("officer_rank", page, B::slice("nob_officer_rank"), rules::currentRow("namepas", "sname")));
    s.officerName = d.add(text("officer_name", page, B::slice("nob_officer_name"), w.officerLabel,
                               rules::currentRow("namepas", "name")));
    // The rank was added before its name, so it can be tied to the name only now. size() - 2 is
    // the box before the one just added: with 12 boxes, index 10 is the rank and 11 the name. A
    // box added between the two would be tied in the rank's place.
    d.boxes[d.boxes.size() - 2].blankOf = s.officerName;
    s.officerDate = d.add(date("dayb1", page, B::field("dayb1"), {}));
    s.headRank = d.add(rank("head_rank", page, B::slice("nob_head_rank"), rules::address("snhpasdo")));
    s.headName =
        d.add(text("head_name", page, B::slice("nob_head_name"), w.headLabel, rules::address("nhpasdo")));
    d.boxes[d.boxes.size() - 2].blankOf = s.headName;
    s.headDate = d.add(date("dayb2", page, B::field("dayb2"), {}));
    s.extraRank = d.add(rank("extra_rank", page, B::slice("nob_extra_rank"), rules::address("sadmin3")));
    s.extraName = d.add(text("work1", page, B::field("work1"), w.extraLabel, rules::address("admin3")));
    d.boxes[d.boxes.size() - 2].blankOf = s.extraName;
    Box extraPos = text("extra_pos", page, B::slice("nob_extra_pos"), QStringLiteral("ตำแหน่ง"),
                        rules::address("admin4"));
    // The name's ref exists by now, so the position can be tied to it before it is added, with no
    // index needed.
    extraPos.blankOf = s.extraName;
    s.extraPosition = d.add(extraPos);
    s.extraDate = d.add(date("dayrubj1", page, B::field("dayrubj1"), {}));
    s.director = directorSigner(d, page, "nob", w.directorLabel);
    s.directorDate = d.add(date("dayb3", page, B::field("dayb3"), {}));

    const Signer blocks[] = {
        {.id = QStringLiteral("officer"),
         .page = page,
         .caption = w.officer,
         .rank = s.officerRank,
         .name = s.officerName,
         .date = s.officerDate},
        {.id = QStringLiteral("head"),
         .page = page,
         .caption = w.head,
         .rank = s.headRank,
         .name = s.headName,
         .date = s.headDate},
        {.id = QStringLiteral("extra"),
         .page = page,
         .caption = w.extra,
         .rank = s.extraRank,
         .name = s.extraName,
         .position = s.extraPosition,
         .date = s.extraDate},
        {.id = QStringLiteral("director"),
         .page = page,
         .caption = w.director,
         .rank = s.director.rank,
         .name = s.director.name,
         .position = s.director.pos1,
         .position2 = s.director.pos2,
         .date = s.directorDate},
    };
    // Each block is taken as a copy, because the array is const and the bracket may still have to
    // be set.
    for (Signer block : blocks) {
        if (w.bracketed) block.bracket = Signer::Bracket::RankAndName;
        d.signers.push_back(block);
    }
    return s;
}

// Needs the refs addSignatures returned, so that call comes first. The officer and head pickers
// pass an empty position, as those two signers have no position box.
std::vector<Button> signatureButtons(int page, const Signatures& s) {
    std::vector<Button> k;
    k.push_back(personPicker("officer_pick", page, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                             s.officerRank, s.officerName, {}));
    k.push_back(
        personPicker("officer_staff", page, kinds::staff(), {}, kStaffTip, s.officerRank, s.officerName, {}));
    k.push_back(personPicker("head_staff", page, kinds::staff(), {}, kStaffTip, s.headRank, s.headName, {}));
    k.push_back(personPicker("extra_staff", page, kinds::staff(), {}, kStaffTip, s.extraRank, s.extraName,
                             s.extraPosition));
    for (Button& x : directorButtons(page, s.director))
        k.push_back(x);
    for (const BoxRef& day : {s.officerDate, s.headDate, s.extraDate, s.directorDate})
        for (Button& x : dateButtons(day, page, {DateButton::Server}))
            k.push_back(x);
    return k;
}

Requisitioner addRequisitioner(DocumentDef& d, int page, bool withRank) {
    Requisitioner r;
    // The id must be added first: follower() sees r by reference and copies r.id when it is
    // called, so an earlier follower would be tied to an empty ref. The defaults all come from the
    // first row of namebu and so describe one person.
    r.id =
        d.add(hidden(number("idn_berg", page, B::field("idn_berg"), {}, rules::firstRow("namebu", "idno"))));
    auto follower = [&](const char* id, Binding bind, const char* first) {
        Box h = hidden(text(id, page, std::move(bind), {}, rules::firstRow("namebu", first)));
        h.blankOf = r.id;
        return d.add(h);
    };
    if (withRank) r.rank = follower("berg_rank", B::slice("berg_rank"), "sname");
    r.name = follower("nameberg", B::field("nameberg"), "name");
    r.position = follower("pointer", B::field("pointer"), "point");
    return r;
}

std::vector<std::pair<BoxRef, QString>> requisitionerParts(const Requisitioner& r) {
    std::vector<std::pair<BoxRef, QString>> out = {{r.id, QStringLiteral("id")},
                                                   {r.name, QStringLiteral("name")},
                                                   {r.position, QStringLiteral("position")}};
    // The ref is empty when addRequisitioner was called without a rank, and a pick must not be
    // sent to a box that was not made.
    if (!r.rank.isEmpty()) out.push_back({r.rank, QStringLiteral("rank")});
    return out;
}

Outcome askAttachments(DocumentModel& m) {
    if (m.closed()) return Outcome::Closed;
    const Answer a = session().message(
        {QString(8, u' ') + QStringLiteral("เลือก Yes แบบที่ 1 (เจ้าหน้าที่ / หัวหน้าเจ้าหน้าที่ ลงชื่อ) / "
                                           "เลือก No แบบที่ 2 (หัวหน้าเจ้าหน้าที่ / ผู้อำนวยการฯ ลงชื่อ) / "
                                           "เลือก Cancel ยกเลิก"),
         QStringLiteral("พิมพ์รายละเอียดแนบท้ายบันทึกข้อความ"), Icon::Question, Buttons::YesNoCancel, 1});
    // Cancel has to stop here: the next line takes whatever is not Yes as No and would open f2bj2.
    if (a != Answer::Yes && a != Answer::No) return Outcome::Nothing;
    return m.openForm(a == Answer::Yes ? f2bj1().name : f2bj2().name);
}

} // namespace mrv::documents::requests
