#pragma once
// Slices for the report layouts: `slice('name')` in a layout prints the named slice of the current
// master1 row, as a value of the slice's kind (text, amount, date; blank when not yet written).
#include "db/value.h"

#include <QString>

#include <functional>
#include <optional>

namespace mrv::report {
class FunctionTable;
}

namespace mrv::cases {

// The named slice out of a row whose fields `field` answers (by field name); nothing for a name the
// map does not hold or a field the row lacks.
std::optional<db::Value>
sliceOfRow(const QString& name, const std::function<std::optional<db::Value>(const QString& field)>& field);

// Adds slice(name) to a layout function table, reading the current row of the master1 alias.
void addSliceFunction(report::FunctionTable& functions);

} // namespace mrv::cases
