#pragma once
// A field of a table, named once where a form's layout, its checks and its save all use it, and
// checked against the table's definition as it is made. Made at namespace scope, a misspelt name
// stops the program as it starts (and every test with it), never in the middle of a save.
#include "db/schema.h"

#include <QString>

namespace mrv {

class FieldName {
public:
    using TableOf = const db::TableDef& (*)();
    // Throws std::logic_error when the table has no such field.
    FieldName(TableOf table, const char* name);

    const QString& name() const { return name_; }
    operator const QString&() const { return name_; }
    const db::TableDef& table() const { return table_(); }
    const db::FieldDef& def() const { return table_().field(name_); }

private:
    TableOf table_;
    QString name_;
};

} // namespace mrv
