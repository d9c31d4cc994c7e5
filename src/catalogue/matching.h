#pragma once
// The matching rules of the searches and of the marking by entry, as engine conditions with bound
// values: what the user types is never part of a statement, so "%", "_" and "'" match only
// themselves.
#include "core/picker.h"
#include "db/filter.h"
#include "db/schema.h"
#include "db/table.h"

#include <QString>

namespace mrv::catalogue {

// Prefix rule: with n the length of the text without leading and trailing blanks, a row passes when
// the first n characters of its field (blank-filled to the field's width) equal the first n
// characters of the text, blanks included. An empty text lets every row through.
db::Filter prefixRule(const db::TableDef& def, const QString& field, const QString& text);

// Suffix rule: with t the text without leading and trailing blanks, a row passes when the last
// len(t) characters of its field (blank-filled to the field's width) equal t, so "1" finds 00011 and
// "12" finds 00112. The engine has no condition on the end of a text: the rows of `scope` are read
// and those that pass are handed back by record number. An empty text lets every row through.
db::Filter suffixRule(db::Table& table, const db::Filter& scope, const QString& field, const QString& text);

// Record numbers as a condition: the picker framework's (core/picker.h).
using mrv::recnosFilter;

} // namespace mrv::catalogue
