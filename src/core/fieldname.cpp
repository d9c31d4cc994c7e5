/*
 * Looks the name up in its table during construction, so a misspelt field never yields a
 * FieldName.
 */
#include "core/fieldname.h"

#include <stdexcept>

namespace mrv {

FieldName::FieldName(TableOf table, const char* name) : table_(table), name_(QString::fromLatin1(name)) {
    if (table_().fieldIndex(name_) < 0)
        throw std::logic_error("table " + table_().name().toStdString() + " has no field " + name);
}

} // namespace mrv
