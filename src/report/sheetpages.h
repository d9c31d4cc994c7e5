#pragma once
// A list that its form prints one sheet at a time, each labelled by the form "2/3" (the sheet of
// the sheets): where a sheet's rows run onto more pages than one, the pages of the sheets after it
// move on, and the label must count the pages that print. The sheets are laid out, not printed, to
// count their pages.
#include <QString>

#include <functional>

namespace mrv::report {

// The label to hand in place of the form's "sheet/sheets", so that the layout's page(label) and
// pages(label) count the pages of every sheet. Each sheet is made ready by `makeSheet(i)` (its lines
// and slots, read from the session's data as a print reads them) and laid out; sheet `sheet` is made
// ready last, for its print.
QString sheetPagesLabel(const QString& layout, const QString& table, int sheet, int sheets,
                        const std::function<void(int)>& makeSheet);

} // namespace mrv::report
