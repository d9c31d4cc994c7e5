#pragma once
// The executive's approval under a document: the director's signature block (rank, name and one or
// two position lines, from the school's settings while the name is blank, the second line shown only
// while an acting director signs, parts::directorSigner), the date it is signed on with its
// server-date button, the staff picker and the acting director's fill (parts::directorButtons), and
// the link rows of the earlier documents that name a director. Every document an executive approves
// (approval and payment memos, the required-features and committee papers, the advances) takes it.
#include "documents/parts.h"

namespace mrv::documents::parts {

struct ApprovalBlock {
    DirectorBlock director;
    BoxRef date;
};

struct Approval {
    int page = 0;
    const char* slicePrefix = nullptr; // the slices <prefix>_director_rank, _name, _pos1, _pos2
    QString caption;                   // the name box's label ("ลงชื่อ")
    const char* dateId = "director_date";
    Binding date;      // a date field, or an 8-character date slice
    Source dateSource; // the date shown while the bound date is blank (none: blank)
};

// The block, its buttons and its signer in the declaration.
ApprovalBlock approvalBlock(DocumentDef& d, const Approval& a);

// The director one earlier document names, as a link row copies it into the block: its rank, name,
// two position lines and date. `fallback`: a blank name gives the block's defaults instead (the
// school's director in the lines address.padmin1 decides), the date still the document's.
struct DirectorSource {
    QString document; // da.raykan: "รายงานขอซื้อ/ขอจ้าง"
    const char *rank, *name, *pos1, *pos2; // slices of the case row
    Source date;
    bool fallback = false;
};
// The values copied, and the columns shown (d_char30, d_char60, d_char70, d_char70_1 and, for a
// date, d_tday).
std::vector<Fill> directorCopies(const ApprovalBlock& b, const DirectorSource& s);
LinkRow directorRow(const ApprovalBlock& b, const DirectorSource& s);

} // namespace mrv::documents::parts
