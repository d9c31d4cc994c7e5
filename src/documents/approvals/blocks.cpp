/*
 * Each builder here appends boxes to the DocumentDef it is handed and returns the references its
 * caller links to. The officer and the head go through addSigner, then add their buttons, then set
 * fromRequest, which requestList turns into a link row beside the name. The director's boxes come
 * from approvalBlock, and one DirectorSource feeds both its fills and its link row. Boxes are
 * added first, because pickers, buttons and fills name them by the reference that add returned.
 */
#include "documents/approvals/blocks.h"

#include "documents/rules.h"

namespace mrv::documents::approvals {

using namespace parts;
using B = Binding;

namespace {

// The block's link list: the request memo's rank, name and date for the role (shown), and what the
// row also copies.
void requestList(DocumentDef& d, const char* id, int page, const ApprovalSigner& s, std::vector<Fill> also) {
    // The fills are read by position, so fromRequest must already hold rank, name and date, in
    // that order, before this is called. A date put second would show in the name column.
    const std::vector<Fill>& role = s.fromRequest;
    std::vector<std::pair<QString, Source>> columns = {
        {QStringLiteral("d_char30"), role[0].value},
        {QStringLiteral("d_char60"), role[1].value},
        {QStringLiteral("d_tday"), rules::shownDate(role[2].value)}};
    // The copies keep the role's own date source; shownDate is applied to the column alone. What
    // comes in `also` is copied but gets no column.
    std::vector<Fill> copies = role;
    copies.insert(copies.end(), also.begin(), also.end());
    d.links.push_back(
        {QString::fromLatin1(id),
         page,
         s.name,
         {LinkRow{.name = kRequestMemo, .columns = std::move(columns), .copies = std::move(copies)}}});
}

} // namespace

ApprovalSigner addSigner(DocumentDef& d, SignerDef plan) {
    ApprovalSigner s;
    const QByteArray id(plan.id);
    s.rank = d.add(rank((id + "_rank").constData(), plan.page, B::slice(plan.rankSlice), plan.rankDefault));
    s.name = d.add(text((id + "_name").constData(), plan.page, B::slice(plan.nameSlice),
                        plan.label.isEmpty() ? plan.caption : plan.label, plan.nameDefault));
    // The rank box is second from the end, because the name was just added after it. It can be
    // tied to the name only now that the name's reference exists; another box added between the
    // two would make this index hit the wrong one.
    d.boxes[d.boxes.size() - 2].blankOf = s.name;
    if (plan.position) {
        if (plan.positionFollowsName) plan.position->blankOf = s.name;
        s.position = d.add(*plan.position);
    }
    // The date's name serves as both box id and case field. A null pointer leaves s.date empty,
    // and the signer is still registered below.
    if (plan.date) s.date = d.add(date(plan.date, plan.page, B::field(plan.date), QStringLiteral("วันที่")));
    d.signers.push_back({.id = QString::fromLatin1(plan.id),
                         .page = plan.page,
                         .caption = plan.caption,
                         .rank = s.rank,
                         .name = s.name,
                         .position = s.position,
                         .date = s.date});
    return s;
}

ApprovalSigner addApprovalOfficer(DocumentDef& d, int page, const QString& caption) {
    ApprovalSigner s = addSigner(d, {.id = "officer",
                                     .page = page,
                                     .rankSlice = "anu_officer_rank",
                                     .nameSlice = "anu_officer_name",
                                     .caption = caption,
                                     .rankDefault = rules::currentRow("namepas", "sname"),
                                     .nameDefault = rules::currentRow("namepas", "name"),
                                     .date = "d_anu2"});
    d.add(personPicker("officer_pick", page, kinds::officer(), {}, QStringLiteral("เลือกจากเจ้าหน้าที่พัสดุ"),
                       s.rank, s.name, {}));
    d.add(personPicker("officer_staff", page, kinds::staff(), {}, kStaffTip, s.rank, s.name, {}));
    d.add(dateButtons(s.date, page, {DateButton::Server}));
    s.fromRequest = {{s.rank, rules::sliceOf("nob_officer_rank")},
                     {s.name, rules::sliceOf("nob_officer_name")},
                     {s.date, rules::field("dayb1")}};
    requestList(d, "link_officer", page, s, {});
    return s;
}

ApprovalSigner addApprovalHead(DocumentDef& d, int page, const QString& caption, std::optional<Box> position,
                               Source positionFromRequest) {
    ApprovalSigner s = addSigner(d, {.id = "head",
                                     .page = page,
                                     .rankSlice = "anu_head_rank",
                                     .nameSlice = "anu_head_name",
                                     .caption = caption,
                                     .rankDefault = rules::address("snhpasdo"),
                                     .nameDefault = rules::address("nhpasdo"),
                                     .position = std::move(position),
                                     .date = "d_anu3"});
    d.add(personPicker("head_staff", page, kinds::staff(), {}, kStaffTip, s.rank, s.name, {}));
    d.add(dateButtons(s.date, page, {DateButton::Server}));
    s.fromRequest = {{s.rank, rules::sliceOf("nob_head_rank")},
                     {s.name, rules::sliceOf("nob_head_name")},
                     {s.date, rules::field("dayb2")}};
    std::vector<Fill> also;
    // A position box without a source, or a source without a box, adds nothing, and the row then
    // copies rank, name and date alone.
    if (!s.position.isEmpty() && positionFromRequest) also.push_back({s.position, positionFromRequest});
    requestList(d, "link_head", page, s, also);
    // Appended only after requestList has run: the list joins `also` to the role itself, so doing
    // this earlier would put the position into the row's copies twice.
    s.fromRequest.insert(s.fromRequest.end(), also.begin(), also.end());
    return s;
}

ApprovalDirector addApprovalDirector(DocumentDef& d, int page, const QString& caption, Source dateSource) {
    ApprovalDirector a;
    a.block = approvalBlock(d, {.page = page,
                                .slicePrefix = "anu",
                                .caption = caption,
                                .date = B::slice("anu_director_date"),
                                .dateSource = dateSource ? dateSource : rules::field("d_anu3")});
    const DirectorSource request{.document = kRequestMemo,
                                 .rank = "nob_director_rank",
                                 .name = "nob_director_name",
                                 .pos1 = "nob_director_pos1",
                                 .pos2 = "nob_director_pos2",
                                 .date = rules::field("dayb3")};
    a.fromRequest = directorCopies(a.block, request);
    d.links.push_back(
        {QStringLiteral("link_director"), page, a.block.director.name, {directorRow(a.block, request)}});
    return a;
}

} // namespace mrv::documents::approvals
