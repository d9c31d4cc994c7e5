#pragma once
// The ink of a laid-out page where it meets: a dotted fill line gives way to the marks of the other
// texts that reach it, as an underline skips the descenders that cross it.
#include "report/document.h"

namespace mrv::report {

// Leaves out the dots of each fill line of the page where a glyph of another text, or of a line of
// its own value below it, comes within kInkGapMm of them (a tone mark stacked on an upper vowel in
// the line below); the dots left stay on the line's own grid.
void giveWay(Page& page);

} // namespace mrv::report
