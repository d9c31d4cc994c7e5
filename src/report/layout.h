#pragma once
// A report layout: a JSON file reports/<name>.json read at print time (format in reports/README.md).
// Geometry is in millimetres, fonts in points.

#include "report/expression.h"
#include "report/textlayout.h"

#include <QByteArray>
#include <QFont>
#include <QString>

#include <vector>

namespace mrv::report {

// Use: the items of a named fragment (reports/fragments/<name>.json), placed at the item's x, y.
enum class ItemType { Label, Field, Line, Box, Picture, Barcode, Repeat, Use };
// Which print modes show an item: the fixed wording of the form (labels, lines, boxes, emblems, dotted
// fill lines) or the data (fields, barcodes, pictures by path). Mode 1 prints data only, 2 both, 3 the
// form only. "always" prints in every mode.
enum class Role { Auto, Form, Data, Always };
enum class Dots { None, Under, After };
// Baseline: the first line's baseline stands on the item's bottom edge (y + h), so that a label and a
// field of different sizes on one form line share their baseline.
enum class VAlign { Top, Middle, Bottom, Baseline };
enum class LineStyle { Solid, Dot, Dash };
enum class Symbology { Code128, Code39 };

struct Item {
    ItemType type = ItemType::Label;
    QString name;                      // as messages name it: the item's "name", else <band>.<number>
    double x = 0, y = 0, w = 0, h = 0; // mm, from the band's top left (or the repeat cell's)
    Expression when;
    int element = 0; // element flag that guards the item; 0 for none
    Role role = Role::Auto;
    // A list's or a table's cell (its floor is kCellFloorPt) or a sentence; Auto: a cell in the detail
    // band of a print over all the rows of its table.
    enum class Cell { Auto, Yes, No } cell = Cell::Auto;
    // A use of a fragment that holds a signature ("signer": true in the fragment file).
    bool signer = false;
    // Kept with what stands above it ("keep": true, or in the fragment file): a page break never falls
    // inside it nor right above it (a value under its caption, a table's totals under its last row).
    bool keep = false;

    // label and field
    QString text;
    Expression expr; // field value; barcode data
    FontStyle font;
    QFont qfont;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;
    bool stretch = false;
    // A wrapping text keeps to the lines its box holds (h), shrinking if it may; only a text that does
    // not fit them even then takes more lines (up to `lines` with shrink), and the items after it in
    // its band or fragment that stand below its box move down by the lines it added.
    bool push = false;
    // A line wider than the item is set smaller to stay inside; with wrap, a text that needs more lines
    // than the box holds (`lines`, else by h) is set smaller to fit them. Never below the floor (12 pt
    // in a sentence, a head or a signer block, or the layout's body size where smaller; 9 pt in a
    // cell): past it the text takes more lines and what stands below it moves down, as with push.
    bool shrink = false;
    double floor = 0; // pt ("floor"): the least size it shrinks to where the default would be too small
    Dots dots = Dots::None;
    int lines =
        0; // the lines the box holds: dotted lines under an empty value too; what a shrinking wrap fits
    double indent = 0; // mm, first line of each paragraph
    // A text that reads on from an earlier label or field of the same list ("after": its name): it
    // begins a space after where that one's text ends, on its last line, when it fits before the right
    // of that one's box (a wrapping one: when its first word does), else at the left of that box a line
    // lower; the dots of that line end before it. Where that one prints no text it stands at its own
    // place. The index of that item in the list; -1 for none.
    int after = -1;
    bool leads = false; // a later text of its list follows it

    // line and box
    double penWidth = 0.2; // mm
    LineStyle style = LineStyle::Solid;

    // picture: a path, or an emblem code 1..5
    Expression path;
    Expression emblem;

    // barcode
    Symbology symbology = Symbology::Code128;
    bool humanReadable = true;

    // repeat: the items once per index from..from+count-1, laid out in cells of dx by dy, `across` a row;
    // an index for which `skip` holds takes no cell; with stretch the band grows to the rows printed
    QString var;
    int from = 1;
    int count = 0;
    int across = 1;
    double dx = 0, dy = 0;
    Expression skip;
    // The column heads above its rows, mm: the items of its list that stand in that height right above
    // it print again above the rows a page break carries on to the next page.
    double heads = 0;
    std::vector<Item> items; // also the fragment's items of a use

    // use: the fragment's name and its value parameters, evaluated where the fragment is placed and read
    // by name inside it (its number parameters are already in its items' geometry and elements)
    QString fragment;
    std::vector<std::pair<QString, Expression>> params;

    bool printsForm(int mode) const;
    bool printsData(int mode) const;
};

struct Band {
    QString name;
    bool present = false;
    double height = 0; // mm
    Expression when;
    std::vector<Item> items;
    // It holds a signer's block: moved to a new page, it takes the last two lines of the text above.
    bool signers = false;
    // A title that heads every page, above the page header (a list's heading), not page 1 alone.
    bool everyPage = false;
};

struct Group {
    QString name;
    Expression key;
    Band header, footer;
};

struct Total {
    QString name;
    Expression expr;
    QString reset; // "report", "page" or a group's name
};

struct Layout {
    QString name;
    bool landscape = false;
    double marginLeft = 30, marginRight = 20, marginTop = 20, marginBottom = 20; // mm
    double bodySize = 16; // the layout's font size, points
    Expression printMode; // none: mode 2, form and data
    Expression flags;     // none: every element prints
    std::vector<Total> totals;
    std::vector<Group> groups;
    Band title, pageHeader, detail, pageFooter, summary;

    double pageWidth() const { return landscape ? 297 : 210; }
    double pageHeight() const { return landscape ? 210 : 297; }
};

// Reads <folder>/<name>.json and the fragments it uses from <folder>/fragments/<fragment>.json. A missing
// or unreadable file (layout or fragment), or one that is not a JSON object, throws
// db::DbError(condition::kLayoutMissing) naming the layout and the fragment; a fault inside it throws
// LayoutError naming the item (a fragment that uses itself, at any depth, is such a fault).
Layout loadLayout(const QString& folder, const QString& name);
// fragmentFolder: where its fragments are read from; empty when the layout may use none.
Layout parseLayout(const QByteArray& json, const QString& name, const QString& fragmentFolder = {});

// A layout or fragment name: letters, digits and "_" only, so that a name never leads out of its folder.
bool isLayoutName(const QString& name);

} // namespace mrv::report
