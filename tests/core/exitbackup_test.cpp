// The exit backup's folder stands complete or not at all: a run cut off midway, or one that fails,
// leaves the earlier backup there byte for byte, and the next run replaces it whole.
#include "core/exitbackup.h"
#include "core/paths.h"
#include "data/tables.h"
#include "db/database.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>

#include "support/peer.h"

namespace mrv::test {
namespace {

using Tree = std::map<QString, QByteArray>; // file -> bytes

Tree readTree(const QString& folder) {
    Tree t;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        t[QDir(folder).relativeFilePath(file)] = f.readAll();
    }
    return t;
}

// One value in a one-table database; a file that is not there yet is made.
void writeGeneration(const QString& file, int generation) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    const QByteArray sql = "CREATE TABLE IF NOT EXISTS t(v); DELETE FROM t; INSERT INTO t VALUES (" +
                           QByteArray::number(generation) + ");";
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

void appendText(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(text);
}

int generationOf(const QString& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return -1;
    sqlite3_stmt* st = nullptr;
    int v = -1;
    if (sqlite3_prepare_v2(db, "SELECT v FROM t", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        v = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

class ExitBackupTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        data_ = tmp_.filePath(QStringLiteral("DATA"));
        drive_ = tmp_.filePath(QStringLiteral("drivec"));
        target_ = QDir(drive_).filePath(QStringLiteral("BAK_MRV404_17052567"));
        ASSERT_TRUE(QDir().mkpath(target_));
        appendText(QDir(target_).filePath(QStringLiteral("อ่านก่อน.txt")), "the school's own note");
        generation(1);
        copyDataTree(data_, target_);
        earlier_ = readTree(target_);
        ASSERT_EQ(earlier_.size(), 42u);
        generation(2);
    }
    // Every file of the data folder holds `g`.
    void generation(int g) {
        for (const QString& f : files()) {
            QDir().mkpath(QFileInfo(f).absolutePath());
            writeGeneration(f, g);
        }
    }
    QStringList files() const {
        QStringList out{QDir(data_).filePath(db::databaseFileName(db::Folder::Data))};
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
            out << QDir(yearFolderPath(data_, twoDigitYear(yy)))
                       .filePath(db::databaseFileName(db::Folder::Year));
        return out;
    }
    QString backupFile(int yy) const {
        return QDir(backupYearFolder(target_, yy)).filePath(db::databaseFileName(db::Folder::Year));
    }
    // What the drive's folder and the backup's hold besides the backup, hidden entries included.
    QStringList others() const {
        const auto entries = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        QStringList names = QDir(drive_).entryList(entries) + QDir(target_).entryList(entries);
        names.removeAll(QFileInfo(target_).fileName());
        names.removeAll(QStringLiteral("Data"));
        names.removeAll(QStringLiteral("อ่านก่อน.txt"));
        return names;
    }
    QTemporaryDir tmp_;
    QString data_, drive_, target_;
    Tree earlier_;
};

TEST_F(ExitBackupTree, KilledMidwayLeavesTheEarlierBackupWholeAndTheNextRunReplacesIt) {
    // Cut off after the first copy, halfway, and with every file copied but nothing put in place yet.
    for (const int after : {1, 20, 41}) {
        SCOPED_TRACE(after);
        Peer peer([&](Peer::Channel& c) {
            int copied = 0;
            copyDataTree(data_, target_, [&] {
                if (++copied == after) {
                    c.send("midway");
                    c.receive(60000); // until killed
                }
            });
            c.send("finished");
            return 0;
        });
        ASSERT_EQ(peer.receive(), "midway");
        peer.kill();
        EXPECT_EQ(peer.wait(), -1);
        EXPECT_TRUE(readTree(target_) == earlier_); // not one file of the new run in its place
    }

    copyDataTree(data_, target_);
    EXPECT_EQ(readTree(target_).size(), 42u); // the note stays beside the backup
    EXPECT_EQ(generationOf(backupFile(60)), 2);
    EXPECT_EQ(generationOf(backupFile(99)), 2);
    EXPECT_EQ(generationOf(QDir(backupDataFolder(target_)).filePath(db::databaseFileName(db::Folder::Data))),
              2);
    EXPECT_EQ(others(), QStringList()); // what the cut-off runs left is cleared
}

TEST_F(ExitBackupTree, FailedRunLeavesTheEarlierBackupAndNoCopies) {
    ASSERT_TRUE(QFile::remove(files().at(24))); // a year's file gone: the copy cannot be completed
    EXPECT_THROW(copyDataTree(data_, target_), BackupFailed);
    EXPECT_TRUE(readTree(target_) == earlier_);
    EXPECT_EQ(others(), QStringList());
}

// What a backup replaces or clears is removed as a link where it is one, never through it: a folder a
// link points to (the school's own, or the data folder itself) keeps every file.
TEST_F(ExitBackupTree, ALinkInTheBackupsPlaceIsRemovedNotWhatItPointsTo) {
    const QString kept = tmp_.filePath(QStringLiteral("kept"));
    for (const char* place : {"Data", ".Data.part", ".Data.old"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(QDir().mkpath(kept));
        appendText(QDir(kept).filePath(QStringLiteral("note.txt")), "kept");
        const QString link = QDir(target_).filePath(QString::fromLatin1(place));
        if (QFileInfo(link).isDir() && !QFileInfo(link).isSymLink()) {
            ASSERT_TRUE(QDir(link).removeRecursively());
        }
        ASSERT_TRUE(QFile::link(kept, link));
        copyDataTree(data_, target_);
        EXPECT_TRUE(QFileInfo::exists(QDir(kept).filePath(QStringLiteral("note.txt"))));
        EXPECT_FALSE(QFileInfo(backupDataFolder(target_)).isSymLink());
        EXPECT_EQ(generationOf(backupFile(67)), 2);
        EXPECT_EQ(others(), QStringList());
    }
}

} // namespace
} // namespace mrv::test
