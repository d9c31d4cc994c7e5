#pragma once
// The columns of the accounts' grids (the account view, the issue lists, the discrepancy list) and
// what a cell does when it is left: a column the user may type in writes the value into the current
// row at once; the others write nothing.
#include "db/cursor.h"

#include <QString>

#include <vector>

namespace mrv::catalogue {

struct GridColumn {
    QString header, field;
    bool editable = false;
    QString caption2, tip; // a second caption over the header and its tooltip, where the grid has them
};

// False when nothing was written (a column not typed in, or no current row).
bool writeCell(db::Cursor& rows, const std::vector<GridColumn>& columns, const QString& field,
               const db::Value& value);

// The date column's tooltip: the current row's day1 with its weekday; blank without a row.
QString dateTipOf(const db::Cursor& rows);

} // namespace mrv::catalogue
