#pragma once
// The barcode boxes of the receipt editor and what a scanned code resolves to. A box holds its
// width of characters padded with blanks: all blanks keeps the entry open, "0" and blanks ends it,
// anything else (also "01") is a code.
//
// A code is looked up, in this order, among the consumable kinds (first digit "1"), the durable
// kinds ("3") and the goods barcodes; a code that begins otherwise first has the case checked for
// another machine's change. A goods barcode whose transfer code names no kind of the catalogue adds
// no line: a line of that code would reach no account.
#include "receipt/catalogue.h"
#include "receipt/storage.h"

#include <QString>

#include <functional>

namespace mrv::receipt {

constexpr int kScanWidth = 13; // line barcodes
constexpr int kShopScanWidth = 6;

enum class ScanInput { Blank, End, Code };
ScanInput classify(const QString& box, int width);
// The box's text padded (or cut) to its width.
QString scanned(const QString& box, int width);

enum class Resolution { Found, NotFound, KindMissing, Changed };
struct Resolved {
    Resolution how = Resolution::NotFound;
    CodeChange item; // the line's transfer code, text, unit name and useful life when found
};
// `caseUnchanged` is the check of a code that is no kind's barcode by its first digit.
Resolved resolveCode(Catalogue& catalogue, const QString& code, const std::function<bool()>& caseUnchanged);

// The line a scanned (or chosen) item adds: quantity 1, numbered.
NewLine scannedLine(const CodeChange& item);

} // namespace mrv::receipt
