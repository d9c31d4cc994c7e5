#pragma once
// The request memos and their item-list attachments, as declarations:
//   f2nob1  purchase (or rent) up to 100,000 baht      layouts re2nob1, re2nob1_1
//   f2noj1  hire up to 100,000 baht                     layouts re2noj1, re2noj1_1
//   f2nob2  purchase over 100,000 up to 500,000 baht    layout  re2nob2
//   f2noj2  hire over 100,000 up to 500,000 baht        layout  re2noj2
//   f2nob3  purchase or hire up to 5,000 baht           layouts re2nob31 (with its line list), re2nob32
//   f2bj1   item-list attachment, officer and head sign layouts re2bj11, re2bj12
//   f2bj2   item-list attachment, head and director sign layouts re2bj21, re2bj22
#include "documents/declaration.h"
#include "documents/parts.h"

#include <vector>

namespace mrv::documents::requests {

const DocumentDef& f2nob1();
const DocumentDef& f2noj1();
const DocumentDef& f2nob2();
const DocumentDef& f2noj2();
const DocumentDef& f2nob3();
const DocumentDef& f2bj1();
const DocumentDef& f2bj2();

// The family, in the order of the hub's board.
const std::vector<const DocumentDef*>& declarations();

// The request memos' signature page: the supplies officer, the head officer, the extra signer and
// the director, each with the date they sign on, drawn as signer blocks.
struct SignatureWording {
    QString officer, head, extra, director;      // the blocks' captions
    QString officerLabel, headLabel, extraLabel; // the name boxes' labels
    QString directorLabel;
    bool bracketed = false; // each rank and name between "(" and ")"
};
struct Signatures {
    BoxRef officerRank, officerName, officerDate;
    BoxRef headRank, headName, headDate;
    BoxRef extraRank, extraName, extraPosition, extraDate;
    parts::DirectorBlock director;
    BoxRef directorDate;
};
Signatures addSignatures(DocumentDef& d, int page, const SignatureWording& w);
// Their pickers, and the date buttons of the four signature dates.
std::vector<Button> signatureButtons(int page, const Signatures& s);

// The requisitioner the first inspector picked from the staff names (staff number, name, position,
// and the rank where the memo keeps one); hidden, from the first personnel row while none is stored.
struct Requisitioner {
    BoxRef id, name, position, rank;
};
Requisitioner addRequisitioner(DocumentDef& d, int page, bool withRank);
// What a pick of the first inspector also sets.
std::vector<std::pair<BoxRef, QString>> requisitionerParts(const Requisitioner& r);

// The print page's "พิมพ์รายการซื้อ F6" and f2nob3's third print choice: the question between the
// item-list attachments f2bj1 and f2bj2, and the form it opens.
Outcome askAttachments(DocumentModel& m);

// f2nob3's first page: its line list in prtemp1 (145-character lines from ln0, or one line that
// points to the attachment when the case has more than 13 lines).
constexpr int kInlineLines = 13;
void fillNob3Lines(const Context& c);
// Pages of 20 lines the attachments print: int((orderline - 1) / 20) + 1.
int attachmentPages(int orderline);

} // namespace mrv::documents::requests
