#pragma once
// What a benchmark that prints needs besides its data: the Thai fonts the layouts are set in, and the
// program's layouts copied into the installation it prints from.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QString>

namespace mrv::bench {

inline void addThaiFonts() {
    const QDir fonts(QStringLiteral("/usr/share/fonts/truetype/tlwg"));
    for (const QString& f : fonts.entryList({QStringLiteral("*.ttf")}))
        QFontDatabase::addApplicationFont(fonts.filePath(f));
}

inline void copyLayouts(const QString& program) {
    const QDir from(QStringLiteral(MRV_SOURCE_DIR "/reports"));
    QDir(program).mkpath(QStringLiteral("reports/fragments"));
    for (const QString& sub : {QString(), QStringLiteral("/fragments")})
        for (const QString& f : QDir(from.path() + sub).entryList({QStringLiteral("*.json")}, QDir::Files))
            QFile::copy(from.path() + sub + u'/' + f, program + QStringLiteral("/reports") + sub + u'/' + f);
}

} // namespace mrv::bench
