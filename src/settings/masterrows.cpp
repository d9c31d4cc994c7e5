/*
 * Appends first and numbers second, because the record number exists only after the append: record
 * 42 gets bar "000042".
 */
#include "settings/masterrows.h"

#include "core/numtext.h"

namespace mrv::settings {

qint64 appendNumbered(db::Table& t, const db::Assignments& values, int barDigits) {
    const qint64 recno = t.append(values);
    t.write(recno, {{QStringLiteral("idno"), recno}, {QStringLiteral("bar"), zeroPad(recno, barDigits)}});
    return recno;
}

} // namespace mrv::settings
