#pragma once
// The catalogue's list prints and the goods-barcode list, each for one page from the pointed row:
// - repd101: the type list, 30 types of the shown register from the pointed type, in code order;
// - repd102 / repd202: one page of the pointed type's kinds from the pointed kind (18 consumable or
//   30 durable kinds) through the print buffer; the kind pointer then stands on the kind after the
//   last one printed, or on the type's first kind when they ran out, so each press prints the next page;
// - rebarcode: 28 goods rows from the pointed one in the list's order, with the sort option in dta(6);
//   the pointer then stands on the last row printed, or on the first row when the list ran out.
// They work on the working set's cursors as the catalogue form and the goods register leave them.
// True when the layout printed; a print that could not be delivered was shown in a message box.
#include "catalogue/registers.h"

#include "core/printlayout.h"
#include "db/cursor.h"

#include <QString>

namespace mrv::catalogue {

constexpr int kTypeListRows = 30;
constexpr int kConsumableKindLines = 18;
constexpr int kDurableKindLines = 30;
constexpr int kGoodsListRows = 28;

bool printTypeList(Register r, PrintTarget target, const QString& pdfFile = {});
bool printKindPage(Register r, PrintTarget target, const QString& pdfFile = {});
bool printGoodsList(int sortOption, PrintTarget target, const QString& pdfFile = {});

// A line of the kind page: consumables 174 characters (kind code 7, name 50, size 35, unit 10,
// place 35, code 13, highest and lowest level of year yy in 12 with 2 decimals each), durable 57
// (kind code, name).
QString kindPageLine(const db::Cursor& kind, Register r, int yy);

struct PagePrinted {
    bool printed = false;
    bool reachedEnd = false; // fewer rows than a page were left
    qint64 last = 0;         // the last row printed
};
// Prints a layout over `rows` rows of a working-set table from its current row in its order, by
// limiting the table to them for the print; the filter is put back afterwards and the table left on
// the last row printed.
PagePrinted printRowsFromCurrent(const QString& layout, const QString& alias, int rows, PrintTarget target,
                                 const QString& pdfFile);

} // namespace mrv::catalogue
