#pragma once
// The asset control register of the session's year as its list page works it: the opening by entry
// mode, the five orders of the list, the barcode search, the delete of a hand-made asset and the list
// print. Each works on the working set's `sub` (and `lisub`) as the register form shares them.
#include "core/printlayout.h"
#include "core/services.h"

#include <QString>

namespace mrv::assets {

// The register's right. The form checks it at its opening whichever road opened it (the menu, the
// case hub's F8 and F5): without it the register is shown and printed but nothing is changed.
inline constexpr int kRegisterRight = 23;
bool mayKeepRegister();

// The list's orders, "บาร์โค้ด ^K" .. "ไม่เรียงลำดับ ^O"; the tag of each ("" is record order).
inline constexpr int kSortOptions = 5;
QString sortCaption(int option);
QString sortTag(int option);

// Where the form opens: the list, the pointed asset (entry mode 2 on an asset the hub found), or the
// list of an empty register (the empty-register question).
enum class Start { List, Details, Empty };
// The opening steps, run again after every add: `sub` placed as the entry mode (dta(49)) asks.
Start startRegister(int entryMode);
// Page 1's entry: `lisub` out of buffering, `sub` in the order of the option and without filter, on
// its first row when it stood on a freed row or past its end. False when the register has no row.
bool enterList(int sortOption);
// A sort option chosen: its order, the first row.
void sortList(int sortOption);

// Whether another user freed the current asset: its row locked for a moment and read as stored.
bool currentAssetFreed();

// The empty-register question (Yes add, No close, Cancel the manual and close).
Message emptyRegisterQuestion();

// The barcode search: its start (order by link, first row), then each entry of the box.
void startBarcodeSearch();
enum class Search { Waiting, Ended, NotFound };
// Blank: the box waits. "0": the search ends where the list stands. Anything else is sought as 11
// characters, trailing blanks included: found, the search ends on it; not found, the message, the first
// row, and the box waits again.
Search searchBarcode(const QString& entry);

// "ลบรายการ Pointer ชี้ F9" on the current row. A posted asset is refused; the question is asked; then,
// under the whole tables' locks of sub and lisub, the row is read again and must still be the live
// hand-made asset that was asked about, else nothing is freed and the refusal says so. Freed: the row
// and its schedule, in one transaction; `sub` then in link order on its first row.
enum class Deleted { Refused, Cancelled, Deleted, Changed };
Deleted deleteAsset();
Message deletePostedRefusal();
Message deleteChangedRefusal();

// "ภาพก่อนพิมพ์/พิมพ์ ทะเบียนทรัพย์สิน F11": resub102 over the 28 rows from the current one in the list's
// order, the sort option in dta(7). Afterwards the list stands on its first row when the print reached
// its end, else on the row after the last one printed, so the next press goes on without repeating it.
inline constexpr int kListRows = 28;
bool printList(int sortOption, PrintTarget target, const QString& pdfFile = {});

} // namespace mrv::assets
