#pragma once
// What the later documents of a case cite from the earlier ones in their link lists: the request
// memo's and the approval report's numbers, addressees and signers, each with the defaults the
// earlier document itself shows while it is not yet written, and the link rows that offer them.
#include "documents/declaration.h"

namespace mrv::documents::citations {

inline const QString kRequestMemo = QStringLiteral("รายงานขอซื้อ/ขอจ้าง");
inline const QString kApprovalReport = QStringLiteral("รายงานผลการพิจารณา");

// The approval report's number cr16 [231,24] and one blank.
Source approvalNumber();
// The approval report's addressee; "หัวหน้าเจ้าหน้าที่" padded to 70 while it is blank.
Source approvalAddressee();
// A value that follows a decider: `stored` while the decider holds text, else `fallback`.
Source storedElse(Source decider, Source stored, Source fallback);

// A signer as a cited document holds it; an empty source: the part is not offered.
struct Cited {
    Source rank, name, pos1, pos2, date;
};
// The school executive of the year's settings (two position lines while an acting one signs).
Cited executive();
// The request memo's director (nob2, cr3 [31,30], dayb3), the executive while not written.
Cited requestDirector();
// The approval report's director: name and rank, then the position lines, each pair the
// executive's while its first part is blank; the date c_re3 [211,8], while blank d_anu3 or the
// server date as the citing document says.
enum class DateFallback { ApprovalDate, ServerDate };
Cited approvalDirector(DateFallback fallback);

// The boxes a cited signer fills (an empty handle: that part is not filled).
struct SignerBoxes {
    BoxRef rank, name, pos1, pos2, date;
};
// The fills of a cited signer into its boxes, and the link row that shows and offers it.
std::vector<Fill> fills(const SignerBoxes& boxes, const Cited& cited);
LinkRow signerRow(const QString& source, const SignerBoxes& boxes, const Cited& cited);
// A one-value row: the value shown in `column` and copied into every box.
LinkRow valueRow(const QString& source, const char* column, const Source& value, std::vector<BoxRef> boxes);

// The dates a document takes from the earlier ones (the receipt's, the request memo's, the approval
// report's) and the addressees the request memo and the approval report were sent to, as link rows
// that copy into `box`.
std::vector<LinkRow> dateRows(const BoxRef& box);
std::vector<LinkRow> addresseeRows(const BoxRef& box);

// A date source, or `fallback` while it gives no date.
Source dateOr(Source date, Source fallback);

} // namespace mrv::documents::citations
