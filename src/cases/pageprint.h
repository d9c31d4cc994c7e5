#pragma once
// The print of one page of a list: a layout over at most `rows` rows of a working-set table from its
// current row on, in the filter and record order the list has. Afterwards the table stands on the
// last row printed, or on the list's first row when the print ran to the end. True when it printed.
#include "core/printlayout.h"

#include <QString>

namespace mrv::cases {

bool printPage(const QString& layout, const QString& table, int rows, PrintTarget target,
               const QString& pdfFile = {});

} // namespace mrv::cases
