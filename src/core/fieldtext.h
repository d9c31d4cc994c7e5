#pragma once
// What a box or a grid cell shows of a stored value.
#include "db/schema.h"
#include "db/value.h"

#include <QString>

namespace mrv {

// A text without its trailing blanks, a number plain, a date dd/mm/yyyy of the Buddhist era (blank:
// "  /  /    "), a logical T or F.
QString gridText(const db::Value& v);

// How many characters a box or a cell bound to the field takes: a text its width, a number its width
// and room for the thousands separators its whole digits may be typed with, a date dd/mm/yyyy, a
// logical one; a memo has no limit (0).
int typedWidth(const db::FieldDef& field);

// A text field's value without its trailing blanks; blank for any other kind.
QString shown(const db::Value& v);

} // namespace mrv
