/*
 * Draws a row by its number and returns the picture name stored there; a step that fails gives an
 * empty string, with no second draw.
 */
#include "core/screenpic.h"
#include "core/picturefile.h"

#include "core/session.h"
#include "data/screenpic.h"
#include "db/cursor.h"
#include "db/database.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace mrv {

qint64 screenpicRow(qint64 n, double r) {
    // With n = 7 and r = 0.5, p is 50 and 350 / 100 + 1 gives row 4.
    const qint64 p = qint64(r * 100);
    qint64 k = n * p / 100 + 1;
    if (k < 1) k = 1;
    // The upper bound is applied last, so n = 0 gives 0.
    if (k > n) k = n;
    return k;
}

QString screenpic() {
    db::Database* db = session().database();
    if (!db) return {};
    db::Cursor c(db->table(data::screenpic()));
    c.setShowDeleted(true); // rows are never deleted: the last row's number is the count
    if (!c.bottom()) return {};
    const qint64 n = c.recno();
    if (!c.go(screenpicRow(n, QRandomGenerator::global()->generateDouble()))) return {};
    if (!c.logical(QStringLiteral("usepic"))) return {};
    const QString stored = c.text(QStringLiteral("namepic")).trimmed();
    const QString file = installedPicture(stored, PictureHome::Program);
    if (file.isEmpty() || !QFileInfo(file).isFile()) return {};
    return stored;
}

} // namespace mrv
