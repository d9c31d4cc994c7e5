#pragma once
// What a box or a grid cell shows of a stored value.
#include "db/value.h"

#include <QString>

namespace mrv {

// A text without its trailing blanks, a number plain, a date dd/mm/yyyy of the Buddhist era (blank:
// "  /  /    "), a logical T or F.
QString gridText(const db::Value& v);

// A text field's value without its trailing blanks; blank for any other kind.
QString shown(const db::Value& v);

} // namespace mrv
