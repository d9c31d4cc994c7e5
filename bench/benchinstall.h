#pragma once
// A whole installation as the setup tool makes it (the data folder and its forty year folders), and
// the item lines that make one of its years a large one: the setting of the benchmarks of whole-data
// copies.
#include "data/master2.h"
#include "db/database.h"
#include "db/table.h"
#include "setup/installer.h"

#include <QDir>
#include <QDirIterator>

namespace mrv::bench {

inline QString makeFullInstallation(const QString& at) {
    const QString resources = setup::defaultResourcesFolder();
    setup::Settings s = setup::readSettings(setup::defaultSettingsFile(resources));
    setup::fillBlankPasswords(s);
    const QString program = QDir(at).filePath(QStringLiteral("MRV404"));
    setup::install(program, s, setup::sourcesIn(resources));
    return program;
}

inline void addLines(const QString& program, int year, int count) {
    db::Database db(program);
    db.attach(db::Folder::Year, QDir(program).filePath(QStringLiteral("DATA/DATA%1").arg(year)),
              db::Use::Exclusive, year);
    auto lines = db.table(data::master2(), year);
    auto tx = db.transaction();
    for (int i = 0; i < count; ++i)
        lines->append(
            {{QStringLiteral("idno"), i / 20 + 1},
             {QStringLiteral("order"), i % 20 + 1},
             {QStringLiteral("raykan"), QStringLiteral("กระดาษถ่ายเอกสาร A4 80 แกรม รายการที่ %1").arg(i)},
             {QStringLiteral("unit"), Decimal(i % 50 + 1)},
             {QStringLiteral("nameunit"), QStringLiteral("รีม")},
             {QStringLiteral("perunit"), Decimal("125.50")},
             {QStringLiteral("tsum"), Decimal(i % 50 + 1) * Decimal("125.50")}});
    tx.commit();
}

inline qint64 treeBytes(const QString& folder) {
    qint64 n = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        n += it.fileInfo().size();
    }
    return n;
}

} // namespace mrv::bench
