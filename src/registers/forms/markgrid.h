#pragma once
// The mark column of a list of the registers' forms: a click on its cell toggles the row's mark, and
// with the cursor in that column "+" sets it and "-" clears it (without Shift, Ctrl or Alt), each
// handed to the form's rule; the row then shows what the table holds.
#include <functional>

namespace mrv {
class MasterGrid;
}

namespace mrv::registers {

struct MarkActions {
    std::function<void()> toggle;
    std::function<void(bool marked)> set;
};
// `column` is the mark column of `grid`.
void bindMarkColumn(MasterGrid* grid, int column, MarkActions actions);

} // namespace mrv::registers
