#pragma once
// Where the ink of laid-out pages falls, from the report engine's own placement: each glyph's box
// (tone marks, upper and lower vowels are glyphs of their own), each line and rule with its pen, the
// bars of a barcode, a picture. A page is clean when no glyph of a text touches a line, a rule, a bar,
// a picture or a glyph of another text, and no ink reaches into the right or bottom margin.
//
// One meeting is the face's own: at a body pitch tighter than the face's line height, what hangs
// below a line (a lower vowel, the tail of ญ ฐ ฏ) may meet a mark that stands wholly above the
// letters of the next line (an upper vowel, a tone mark stacked on one). Such a meeting lies wholly
// under the upper line's baseline and over the lower line's letters; it is no clash. Anything that
// reaches a letter, a digit or a bracket is.
//
// A dotted fill line gives way to the marks that reach it only on a page with no room left to move
// them clear (report/ink.h): one that gives way with the room on its page is a clash.
//
//   const auto found = ink::clashes(document, {.right = 20, .bottom = 20});
//   EXPECT_TRUE(found.empty()) << ink::describe(found);
#include "report/document.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace mrv::test::ink {

// Ink closer than this to other ink touches it (about two dots at 600 dpi).
inline constexpr double kClearanceMm = 0.1;

struct Mark {
    enum class Kind { Glyph, Line, Bars, Picture };
    Kind kind = Kind::Glyph;
    QRectF box;    // layout units (hundredths of a millimetre from the paper's top left corner)
    size_t op = 0; // the drawing operation it belongs to
    QString item;  // the layout item that drew it
    QString text;  // a glyph's text: the whole text it is part of
    double baseline = 0, lettersTop = 0; // a glyph's line
    bool fill = false;                   // a line: the dotted fill line of a value
};

// The ink of one page, in the order the page draws it.
std::vector<Mark> marks(const report::Document& document, size_t page);

struct Limits {
    // The least margin ink keeps from the paper's right and bottom edges, mm; 0: not checked.
    double right = 20;
    double bottom = 20;
};

struct Clash {
    size_t page = 0; // 0-based
    QString what;    // the two marks, named by item and text
    QRectF where;    // where they meet, mm
};

// Every place on every page where a text's ink touches other ink or a margin is entered.
std::vector<Clash> clashes(const report::Document& document, const Limits& limits = {});

// The texts set smaller than their floor (12 pt in a document's sentences, 9 pt in a cell, never
// above the size the layout gave them): one clash each. A cell below 9 pt passes only in a list
// designed small: at the size the layout gave it, its value whole in its box (not shrunk, no more
// lines, no number or date set smaller), and no cell beside it given 12 pt or more. A number wider
// than its line even at the floor may go smaller in a sentence, and in a cell only at the `longest`
// values (as long as its field holds, or a total of them).
std::vector<Clash> belowFloor(const report::Document& document, bool longest = false);

// A value of a document's sentence that wraps onto more lines in its own box while another text
// stands beside it on its first line: its lines read across the other's ("…ถนนมิตรภาพ | อำเภอ…" over
// "ตำบลในเมือง | 40000"). A table's cells wrap in their own columns; a sentence's value wraps across
// the body.
std::vector<Clash> sideBySide(const report::Document& document);

// Each of `values` that a text prints only the beginning of (the text ends with more than half of its
// first characters but does not hold it whole): a value cut off, one clash each.
std::vector<Clash> cutValues(const report::Document& document, const QStringList& values);

// The lines that end where no line may (inkwords.cpp): inside a number, a date or a document number;
// inside a syllable (a vowel, a mark or a lone final consonant beginning the next line, a leading
// vowel ending this one); inside a word the dictionary knows, an amount in words or a compound the
// program keeps whole (unless wider than the line, and than it would be at the text's floor); inside a
// place of an address or one of `names` that fits a line, inside a piece of a longer name between its
// blanks that fits one, inside a royal title (in any text, named or not) that fits one at the text's
// floor; and a short word left alone on its line before a name, a first line left empty before one
// beside a short caption, an address's last place alone on the last line.
std::vector<Clash> brokenWords(const report::Document& document, const QStringList& names = {});

// A sentence's text (its last line at the body's left) whose last line holds only the end of one of
// `names` begun on the line before ("ขอนแก่น") and nothing after it, while the text under it that
// reads on in the sentence ("ได้อนุมัติ…": a text of one line whole, a longer one's first word) would
// fit after it: the caption should have read on.
std::vector<Clash> strandedTails(const report::Document& document, const QStringList& names = {});

// Room to sign (inkroom.cpp): every signing line (a line of text that begins with ลงชื่อ, and the
// dotted line drawn from its end) has this much clear above it, over its width, to the lowest ink of
// the text above.
inline constexpr double kSigningRoomMm = 15;
std::vector<Clash> signingRoom(const report::Document& document);

// A signer's block whole on one page: its name and position never on a page without its signing line.
std::vector<Clash> splitSigners(const report::Document& document);

// What a page break may not part (inkroom.cpp): a page after the first whose first line is a table's
// or a list's total (its table or the list's lines on the page before), or whose first signing line has fewer
// than two lines of text above it (a signer, a committee's member or an approval without the last lines of
// what it signs); a value on a page without its caption (an item named after it with "_label").
std::vector<Clash> partedAtBreaks(const report::Document& document);

// Two texts on one baseline, one after the other, stand at least this share of a blank (of the smaller
// face) apart: a value never runs into the caption after it ("123ลงวันที่").
inline constexpr double kBlankShare = 0.5;
std::vector<Clash> captionGaps(const report::Document& document);

// Pages that do not say which they are (inkpages.cpp): every page after the first of a print carries
// its label, "หน้า p/N" counting the N pages that print or "- p -", and no label names another page
// or another count. A form's sheet printed by itself counts on from the sheet it is ("2/3": its
// pages 2/4 and 3/4), so the labels count on by one from the first and their count is the same on
// every page and no less than the pages from there.
std::vector<Clash> pageLabels(const report::Document& document);

// The labels of a stack of sheets that a form printed one by one (each its own print), read as the one
// stack a school files, in the order of the sheets: every page after the stack's first carries a label,
// the labels count on by one from 1 across the sheets, and each that counts pages ("หน้า 3/5", not
// "- 3 -") counts the pages of the whole stack.
// A clash's page is the page's place in the stack.
std::vector<Clash> stackLabels(const std::vector<const report::Document*>& sheets);

// A list's pages after the first that do not repeat its heads: its first page's heading (its topmost
// text) and column heads (the texts in a box or between two rules above its rows, the items that
// print more than one text there). A first page of one row at most is passed over: its heads
// cannot be told from its row.
std::vector<Clash> headlessPages(const report::Document& document);

// A page after the first whose body opens with a table's rows (a blank ruled row among them) without
// the column heads above them: the cells of the row that opens it are the rows' own (items that print
// more than one text on a page), none a head's.
std::vector<Clash> headlessTables(const report::Document& document);

// One line per clash, for a failure message.
QString describe(const std::vector<Clash>& found);

// A copy of the PNG of a page with each clash outlined in red, written as `png`; the PNG was made
// at `dpi` from the same pages. For looking at what the check found.
bool markClashes(const QString& pagePng, int dpi, const std::vector<Clash>& found, size_t page,
                 const QString& png);

} // namespace mrv::test::ink
