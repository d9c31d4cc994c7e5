#pragma once
// The print of one page of a master list (officers, departments, personnel, shops) from the current
// row on.
#include "report/sessionsource.h"

#include <QString>

#include <functional>

namespace mrv::settings {

// Prints `layout` over at most `rows` rows of the working-set table `table` from its current row
// on (within the filter and deleted setting it has). `follow` runs after every move of the table
// while printing (a table related to it). Afterwards the table stands on the last row printed, or
// on its first row when the print ran to the end of the list. True when it printed.
bool printListPage(const QString& layout, const QString& table, int rows, report::Target target,
                   const QString& pdfFile = {}, const std::function<void()>& follow = {});

} // namespace mrv::settings
