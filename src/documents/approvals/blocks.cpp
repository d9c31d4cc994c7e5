#include "documents/approvals/blocks.h"

#include "documents/rules.h"

namespace mrv::documents::approvals {

using namespace parts;
using B = Binding;

namespace {

// The block's link list: the request memo's rank, name and date for the role (shown), and what the
// row also copies.
void requestList(DocumentDef& d, const char* id, int page, const ApprovalSigner& s, std::vector<Fill> also) {
    const std::vector<Fill>& role = s.fromRequest;
    std::vector<std::pair<QString, Source>> columns = {
        {QStringLiteral("d_char30"), role[0].value},
        {QStringLiteral("d_char60"), role[1].value},
        {QStringLiteral("d_tday"), rules::shownDate(role[2].value)}};
    std::vector<Fill> copies = role;
    copies.insert(copies.end(), also.begin(), also.end());
    d.links.push_back(
        {QString::fromLatin1(id),
         page,
         s.name,
         {LinkRow{.name = kRequestMemo, .columns = std::move(columns), .copies = std::move(copies)}}});
}

} // namespace

ApprovalSigner addApprovalOfficer(DocumentDef& d, int page, const QString& caption) {
    ApprovalSigner s;
    s.rank = d.add(
        rank("officer_rank", page, B::slice("anu_officer_rank"), rules::currentRow("namepas", "sname")));
    s.name = d.add(text("officer_name", page, B::slice("anu_officer_name"), caption,
                        rules::currentRow("namepas", "name")));
    d.boxes[d.boxes.size() - 2].blankOf = s.name;
    s.date = d.add(date("d_anu2", page, B::field("d_anu2"), {}));
    d.signers.push_back({.id = QStringLiteral("officer"),
                         .page = page,
                         .caption = caption,
                         .rank = s.rank,
                         .name = s.name,
                         .date = s.date});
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
    ApprovalSigner s;
    s.rank = d.add(rank("head_rank", page, B::slice("anu_head_rank"), rules::address("snhpasdo")));
    s.name = d.add(text("head_name", page, B::slice("anu_head_name"), caption, rules::address("nhpasdo")));
    d.boxes[d.boxes.size() - 2].blankOf = s.name;
    if (position) s.position = d.add(*position);
    s.date = d.add(date("d_anu3", page, B::field("d_anu3"), {}));
    d.signers.push_back({.id = QStringLiteral("head"),
                         .page = page,
                         .caption = caption,
                         .rank = s.rank,
                         .name = s.name,
                         .position = s.position,
                         .date = s.date});
    d.add(personPicker("head_staff", page, kinds::staff(), {}, kStaffTip, s.rank, s.name, {}));
    d.add(dateButtons(s.date, page, {DateButton::Server}));
    s.fromRequest = {{s.rank, rules::sliceOf("nob_head_rank")},
                     {s.name, rules::sliceOf("nob_head_name")},
                     {s.date, rules::field("dayb2")}};
    std::vector<Fill> also;
    if (!s.position.isEmpty() && positionFromRequest) also.push_back({s.position, positionFromRequest});
    requestList(d, "link_head", page, s, also);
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
