#pragma once
// Where the ink of laid-out texts would meet. A dotted fill line that the marks of the line under it
// would reach stands higher, as far as the lower vowels and tails above it let it; a line of text that
// still reaches it, or that would meet the letters of a line above it, stands lower, and with it all
// that stands at its level and below; a fill line that the ink above it would reach stands lower
// likewise. So the dots stand clear of every mark, and lines stand further apart only where their
// ink needs it.
//
// Letters never meet, whatever it costs. Clearing fill lines spends room on the page: a page clears
// them, top down, as far as the room below its ink goes, so that a print keeps the pages its form
// gives; where the room runs out, the dots give way to the marks that reach them, as an underline
// skips the descenders that cross it (giveWay).
#include "report/document.h"

#include <limits>
#include <vector>

namespace mrv::report {

inline constexpr double kAnyRoom = std::numeric_limits<double>::infinity();

// How far ink moved down: in all, and of that for fill lines (what a page's room pays for).
struct Moved {
    double by = 0, forFills = 0;
};

// Moves down what of `ops` would meet the ink above it among them (a band's, a page's), spending at
// most `room` (units) on clearing fill lines; of a text of which only the lower lines must move, those
// lines. The fill lines of the operations that `signers` marks (a signer's block) keep their places:
// the room to sign above them. How far the foot of `ops` moved.
Moved makeRoom(std::vector<Op>& ops, const std::vector<bool>& signers, double room = kAnyRoom);

// How far `below` must move down, as one, for its ink to clear the ink of `above` (a band under what
// stands on its page already), spending at most `room` on fill lines; the fill lines of `above` stand
// higher first where they can.
Moved roomUnder(std::vector<Op>& above, const std::vector<bool>& signers, const std::vector<Op>& below,
                double room = kAnyRoom);

// Leaves out the dots of each fill line of the page where a glyph of another text, or of a line of
// its own value below it, still comes within kInkGapMm of them; the dots left stay on the line's own
// grid, and the page keeps the line as drawn in `gaveWay`.
void giveWay(Page& page);

} // namespace mrv::report
