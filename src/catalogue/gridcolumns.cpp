/*
 * Finds a grid's column by field name to decide whether a left cell is stored, and builds the date
 * column's tooltip from the current row.
 */
#include "catalogue/gridcolumns.h"

#include "core/thaitext.h"

namespace mrv::catalogue {

bool writeCell(db::Cursor& rows, const std::vector<GridColumn>& columns, const QString& field,
               const db::Value& value) {
    if (rows.eof()) return false;
    for (const GridColumn& c : columns)
        if (c.field == field) {
            // The first column with this field decides.
            if (!c.editable) return false;
            rows.replace(field, value);
            return true;
        }
    return false;
}

QString dateTipOf(const db::Cursor& rows) {
    return rows.eof() ? QString() : datetocwOrBlank(rows.date(QStringLiteral("day1")));
}

} // namespace mrv::catalogue
