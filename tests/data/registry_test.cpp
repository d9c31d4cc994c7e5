// The one list of tables: every table once, in its own folder, with a lock rank no other table has,
// and tags the engine can build.
#include "data/tables.h"
#include "db/database.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mrv::data {
namespace {

TEST(Tables, EveryTableOnceWithItsOwnLockRank) {
    QSet<int> ranks;
    QSet<QString> names;
    for (db::Folder f : {db::Folder::Data, db::Folder::Year, db::Folder::Local}) {
        for (const db::TableDef* t : tablesOf(f)) {
            EXPECT_EQ(t->folder(), f) << t->name().toStdString();
            EXPECT_FALSE(ranks.contains(t->lockRank()))
                << t->name().toStdString() << " rank " << t->lockRank();
            EXPECT_FALSE(names.contains(t->name())) << t->name().toStdString();
            ranks.insert(t->lockRank());
            names.insert(t->name());
        }
    }
    EXPECT_EQ(names.size(), 11 + 14 + 16);
}

TEST(Tables, EveryFolderFileCanBeBuilt) {
    QTemporaryDir dir;
    for (db::Folder f : {db::Folder::Data, db::Folder::Year, db::Folder::Local}) {
        QString sub = dir.filePath(QString::number(int(f)));
        QDir().mkpath(sub);
        EXPECT_NO_THROW(db::Database::createFolder(sub, f, tablesOf(f)));
    }
}

} // namespace
} // namespace mrv::data
