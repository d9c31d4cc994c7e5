#pragma once
// The year's personnel (namebu): the rules of the personnel form (code 111). Each edited box or cell
// is stored as it is left, under the row's lock after the row's write check; a person is added under
// the table's lock, never deleted.
#include "db/cursor.h"

#include <QString>

namespace mrv::settings::personnel {

// A new person, numbered by its record number; returns that record number.
qint64 addPerson();
// A box or cell left with `after` is stored unless it is unchanged or a blank name or position (only
// the rank may be blank).
bool stored(const QString& field, const QString& before, const QString& after);
// The rank and the name as the sample blocks repeat them: "ว่าที่ร้อยตรี นายสมชาย ใจดี".
QString rankAndName(const db::Cursor& namebu);

} // namespace mrv::settings::personnel
