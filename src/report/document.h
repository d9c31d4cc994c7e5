#pragma once
// A print laid out into pages of drawing operations, in layout units (hundredths of a millimetre from
// the paper's top left corner). Laying out evaluates every expression; drawing then only paints, so a
// fault stops a print before any page reaches a printer or a file.

#include "report/layout.h"
#include "report/textlayout.h"

#include <QImage>
#include <QLineF>
#include <QPagedPaintDevice>
#include <QRectF>

#include <memory>
#include <variant>
#include <vector>

namespace mrv::report {

class DataSource;

// Each operation names the layout item that drew it (`item` as messages name it), so a check of the
// placed pages can say which items meet.
struct TextOp {
    QPointF origin;
    std::shared_ptr<const TextBlock> block;
    QString item;
    size_t serial = 0; // the text's number in the print, from 1
    // The size the layout gave the text and the least it may be set in to fit (points; 0: none).
    double givenPt = 0, floorPt = 0;
    bool cell = false;    // a list's or a table's cell
    bool shrinks = false; // set smaller (down to floorPt) to fit its box
    // Laid out only to keep the places of the rest (the form's own wording in a data-only print, on
    // paper that carries the form): never drawn.
    bool ghost = false;
};
struct LineOp {
    QLineF line;
    double width; // units
    LineStyle style;
    QString item;
    // A dotted fill line under (or after) a value, and the serial of that value's text (0: none
    // printed). The marks of other texts stay clear of a fill line, or it gives way to them (ink.h).
    bool fill = false;
    size_t value = 0;
    bool ghost = false; // as a text's
};
struct RectOp {
    QRectF rect;
    double width;
    LineStyle style;
    QString item;
};
struct BarsOp {
    std::vector<QRectF> bars;
    QString item;
};
struct ImageOp {
    QRectF rect;
    QImage image;
    QString item;
};
using Op = std::variant<TextOp, LineOp, RectOp, BarsOp, ImageOp>;

// An operation moved down the page by `dy` units.
void shiftOp(Op& op, double dy);
// The top of an operation's place on the page (a text's first line).
double opTop(const Op& op);
// A rule or a box longer by `by` units at its foot; any other operation as it was.
void stretchOp(Op& op, double by);

struct Page {
    std::vector<Op> ops;
    // The fill lines whose dots gave way to marks that reach them, as they were drawn (giveWay, ink.h),
    // and how much further down the page's ink could have gone (units).
    std::vector<LineOp> gaveWay;
    double room = 0;
};

struct Document {
    QString name;
    bool landscape = false;
    std::vector<Page> pages;
};

struct RenderRequest {
    QString table;        // the printed table
    bool allRows = false; // false: the detail band once, for the current row
};

// Lays the layout out over the data. Throws LayoutError naming the item whose expression failed.
Document layOut(const Layout& layout, DataSource& data, const RenderRequest& request);

// How a line of a style is stroked, on every target: round caps for dots, and the dash pattern in pen
// widths (empty for a solid line).
struct Stroke {
    bool roundCap = false;
    std::vector<double> dashes;
};
Stroke strokeOf(double width, LineStyle style);

// Paints every page onto a paged device whose page layout is already set (full page, no margins).
// Returns false when the device could not be painted on.
bool paint(const Document& document, QPagedPaintDevice& device);

// The picture files of emblem codes 1 "ตราครุฑ", 2 "ตราเสมา", 3 "ตรา สพฐ": fixed names in the
// program folder's pictures folder (the first of .png, .jpg, .jpeg, .bmp that exists); code 4 is the
// school's own picture in kaddress.imagepp1. Empty when the code prints none or the file is missing.
QString emblemFile(int code, DataSource& data);
// The file name of emblem code 1..3 without its extension ("emblem_krut"); empty for another code.
QString emblemName(int code);

} // namespace mrv::report
