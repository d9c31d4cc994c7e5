#pragma once
// The signers of the consideration-result and approval memos (models 1, 2 and 3 keep one set of
// them in the case row, whichever was saved last): the supplies officer who reports (d_anu2), the
// head of supplies who countersigns (d_anu3) and the director who approves (the date in an
// 8-character slice, d_anu3 while it is blank). Each block brings its pickers, its server-date
// button and its link list, whose one row is what the request memo of the case names for the role;
// the same copies serve the memo-wide list's request-memo row.
#include "documents/approval.h"

#include <optional>

namespace mrv::documents::approvals {

inline const QString kRequestMemo = QStringLiteral("รายงานขอซื้อ/ขอจ้าง");
inline const QString kInspection = QStringLiteral("ใบตรวจรับพัสดุ");
inline const QString kHeadOfficer = QStringLiteral("หัวหน้าเจ้าหน้าที่");

struct ApprovalSigner {
    BoxRef rank, name, position, date;
    std::vector<Fill> fromRequest; // the request memo's values for the role
};

// A signer's rank and name in their slices (boxes <id>_rank and <id>_name), the defaults while the
// name is blank, a position box where the block has one, and the date they sign on (a date field)
// where there is one; its block in the declaration.
struct SignerDef {
    const char* id = nullptr;
    int page = 0;
    const char *rankSlice = nullptr, *nameSlice = nullptr;
    QString caption;
    Source rankDefault, nameDefault;
    std::optional<Box> position;
    const char* date = nullptr;
    QString label;                    // the name box's label, where it is not the caption
    bool positionFollowsName = false; // the position's default shows while the name is blank
};
ApprovalSigner addSigner(DocumentDef& d, SignerDef s);

// The officer: the supplies officer namepas stands on while the name is blank; pickers of the
// supplies officers and of the personnel. `caption` is the block's signature wording.
ApprovalSigner addApprovalOfficer(DocumentDef& d, int page, const QString& caption);
// The head of supplies: the year's head officer while the name is blank; the personnel picker.
// `position`, when given, is a box of the block between the name and the date (model 1's caption),
// which the request memo's row fills with `positionFromRequest`.
ApprovalSigner addApprovalHead(DocumentDef& d, int page, const QString& caption,
                               std::optional<Box> position = {}, Source positionFromRequest = {});

struct ApprovalDirector {
    parts::ApprovalBlock block;
    std::vector<Fill> fromRequest;
};
// The director who approves the order, with a link list of the request memo's director. The date
// shows `dateSource` while its slice is blank (none: d_anu3, the head of supplies' date).
ApprovalDirector addApprovalDirector(DocumentDef& d, int page, const QString& caption,
                                     Source dateSource = {});

} // namespace mrv::documents::approvals
