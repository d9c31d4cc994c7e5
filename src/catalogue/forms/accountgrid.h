#pragma once
// The grids of the accounts' forms (the account view, the issue lists, the discrepancy list) over the
// columns their rules name: amounts shown with thousands commas and 2 decimals, a cell editor that
// takes no more than its field keeps (in a number field only a number), the typed text read back as
// the field's value, and a column whose tooltip is asked afresh each time the mouse rests on it.
#include "catalogue/gridcolumns.h"

#include "db/schema.h"
#include "db/value.h"
#include "ui/mastergrid.h"

#include <functional>
#include <optional>
#include <vector>

namespace mrv::catalogue {

// A grid over `rows` with the rules' columns, each of the width given (pixels, in column order).
// Only the editable columns take typing; their editors follow the field's type and width.
MasterGrid* accountGrid(db::Cursor& rows, const std::vector<GridColumn>& columns,
                        const std::vector<int>& widths, QWidget* parent);

// What was typed into a cell, as the field's value: a text cut to the field's width; a number read
// with or without thousands commas (blank is 0). None when a number field's text is no number or
// does not fit the field.
std::optional<db::Value> typedValue(const db::FieldDef& field, const QString& text);

// The column's tooltip over its cells, asked when the mouse rests there (the date column shows the
// current row's date with its weekday).
void setCellTip(MasterGrid* grid, int column, std::function<QString()> tip);

} // namespace mrv::catalogue
