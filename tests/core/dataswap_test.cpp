// What a replacement of the data folder cut off at each of its moments leaves, once the program
// opens the data again: the old data or the new in the data folder's place, nothing of the work
// beside it, and the school's own files in the data folder whatever happened.
#include "core/dataswap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mrv::test {
namespace {

void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(DataSwap, AReplacementCutOffAtAnyMomentIsFinishedOrUndone) {
    struct Case {
        const char* what;
        bool data, staging, complete, aside, swapped; // what stands; swapped: the new data is in place
        const char* expected;                         // the data file afterwards
    };
    const std::vector<Case> cases = {
        {"cut off while the new data was built", true, true, false, false, false, "old"},
        {"built and marked, not yet in place", true, true, true, false, false, "old"},
        {"swapped in one step, the old folder not yet removed", true, true, false, false, true, "new"},
        {"the old folder moved aside, the new one not yet in place", false, true, true, true, false, "new"},
        {"the old folder moved aside before the new one was marked", false, true, false, true, false, "old"},
        {"the new data in place, the old folder still aside", true, false, false, true, true, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QString data = tmp.filePath(QStringLiteral("PROGRAM/DATA"));
        const QString staging = dataStagingFolder(data);
        const QString aside = tmp.filePath(QStringLiteral("PROGRAM/.DATA.old"));
        EXPECT_EQ(staging, tmp.filePath(QStringLiteral("PROGRAM/.DATA.new")));
        // The folder in the data folder's place holds what `swapped` says; the others the rest.
        const QByteArray inPlace = c.swapped ? "new" : "old", other = c.swapped ? "old" : "new";
        if (c.data) {
            write(QDir(data).filePath(QStringLiteral("pasado.db")), inPlace);
            write(QDir(data).filePath(QStringLiteral("DATA67/year.db")), inPlace);
            if (c.swapped) write(QDir(data).filePath(QStringLiteral(".marovin-complete")), "");
        }
        if (c.staging) {
            write(QDir(staging).filePath(QStringLiteral("pasado.db")), c.data ? other : QByteArray("new"));
            write(QDir(staging).filePath(QStringLiteral("DATA67/year.db")),
                  c.data ? other : QByteArray("new"));
            if (c.complete) write(QDir(staging).filePath(QStringLiteral(".marovin-complete")), "");
        }
        if (c.aside) write(QDir(aside).filePath(QStringLiteral("pasado.db")), "old");
        // The school's letters, moved along with the data by the cut-off run: they lie beside it.
        write(QDir(c.staging ? staging : aside).filePath(QStringLiteral("letters/note.txt")), "kept");
        write(QDir(c.staging ? staging : aside).filePath(QStringLiteral("DATA67/readme.txt")), "kept too");

        finishDataSwap(data);
        EXPECT_EQ(read(QDir(data).filePath(QStringLiteral("pasado.db"))), QByteArray(c.expected));
        EXPECT_EQ(read(QDir(data).filePath(QStringLiteral("letters/note.txt"))), QByteArray("kept"));
        EXPECT_EQ(read(QDir(data).filePath(QStringLiteral("DATA67/readme.txt"))), QByteArray("kept too"));
        EXPECT_FALSE(QFileInfo::exists(staging));
        EXPECT_FALSE(QFileInfo::exists(aside));
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QStringLiteral(".marovin-complete"))));
    }
}

TEST(DataSwap, NothingBesideTheDataFolderChangesNothing) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("DATA"));
    write(QDir(data).filePath(QStringLiteral("pasado.db")), "old");
    write(QDir(data).filePath(QStringLiteral("letters/note.txt")), "kept");
    finishDataSwap(data);
    EXPECT_EQ(read(QDir(data).filePath(QStringLiteral("pasado.db"))), QByteArray("old"));
    EXPECT_EQ(read(QDir(data).filePath(QStringLiteral("letters/note.txt"))), QByteArray("kept"));
}

} // namespace
} // namespace mrv::test
