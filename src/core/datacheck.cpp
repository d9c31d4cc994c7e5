/*
 * Checks the data folder at two stages. chkfiles works on paths alone and needs no open database,
 * while the version and working mode functions read tables through engine() and throw DbError when
 * the session has no database.
 */
#include "core/datacheck.h"

#include "core/dataswap.h"
#include "core/numtext.h"
#include "core/session.h"
#include "core/version.h"
#include "data/mysystem.h"
#include "data/open_pd.h"
#include "db/cursor.h"
#include "db/database.h"
#include "db/error.h"

#include <QDir>
#include <QFileInfo>

namespace mrv {

namespace {
db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}
} // namespace

QStringList requiredDataFiles() {
    return {db::databaseFileName(db::Folder::Data)};
}

bool chkfiles(const QString& pathdata) {
    // A restore cut off midway: the data as it was, or as it was to become. A failure here shows as
    // the missing files below.
    try {
        // Must run before the files are looked for: a replacement cut off between its two moves
        // leaves no data folder until this puts one back.
        finishDataSwap(pathdata);
    } catch (const db::DbError&) {
    }
    for (const QString& f : requiredDataFiles())
        if (!QFileInfo(QDir(pathdata).filePath(f)).isFile()) return false;
    return true;
}

void chkfiles1() {
    db::Cursor my(engine().table(data::mysystem()));
    // An empty table is left as it is.
    if (my.top()) my.replace(QStringLiteral("type_com"), 0);
}

QString dataVersionText() {
    db::Cursor c(engine().table(data::open_pd()));
    // A table without rows counts as version 0, which is written " 0.00".
    return str(c.top() ? c.number(QStringLiteral("version")) : Decimal(0), 5, 2);
}

bool dataVersionAccepted() {
    const QString v = dataVersionText();
    // The text is padded to width 5, so " 4.04" has to be trimmed before it can equal "4.04".
    if (v.trimmed() == dataVersion()) return true;
    session().refuse(QStringLiteral("ข้อมูลในเครื่องแม่ (Server) คือ เวอร์ชั่น ") + v +
                         QStringLiteral("กรุณาติดตั้งโปรแกรมเครื่องลูก (Workstation) ให้ตรงกับเวอร์ชั่นเครื่องแม่"),
                     QStringLiteral("ข้อมูลคนละเวอร์ชั่น"));
    return false;
}

} // namespace mrv
