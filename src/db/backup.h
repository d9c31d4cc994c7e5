#pragma once
// Backups of the database files: each copy one consistent snapshot of its file, read inside a read
// transaction of the live file, and a folder of such copies that stands either complete or not at all.

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

namespace mrv::db {

// A path as the system's file calls take it.
std::filesystem::path fsPath(const QString& path);
// Swaps two folders in one step; false where the system or the file system cannot.
bool exchangeFolders(const QString& a, const QString& b);
// Removes `path` with everything under it, never through a link: a symbolic link or a junction, at the
// top or inside, is removed itself and what it points to stays. False when something stayed.
bool removeTree(const QString& path);

// Copies the database in `source` to `target` as one snapshot, on disk when this returns. The copy is
// written beside the target and put in its place only once complete, so a failure leaves an earlier
// target as it was. Throws DbError (the source cannot be opened, the target's folder is missing,
// input/output failure).
void backupFile(const QString& source, const QString& target);

// A backup folder written as a whole. The copies go into a hidden folder beside `target`, without a
// journal or a sync of their own, several at a time; commit() makes them durable once (each file, then
// each folder) and puts the folder in the place of `target` in one step, replacing an earlier backup
// there. Until then `target` keeps what it held: a failure (the tree dropped uncommitted) removes the
// new copies, and a run killed midway leaves them in the hidden folder, which the next backup into
// `target` clears.
class BackupTree {
public:
    // Throws DbError when the folder that holds `target` cannot be made. `copied` runs after each file
    // is copied, on the thread that copied it, one call at a time.
    explicit BackupTree(const QString& target, std::function<void()> copied = {});
    ~BackupTree();
    BackupTree(const BackupTree&) = delete;
    BackupTree& operator=(const BackupTree&) = delete;

    // A folder of the tree, by its path from the tree's top, made with its parents.
    void makeFolder(const QString& relative);
    // The database file `source` copied into the tree at `relative` (its folder made before), as one
    // snapshot; the copy may still run when this returns. Throws DbError when the source or the folder
    // is missing; a copy that fails later makes commit() throw.
    void copyDatabase(const QString& source, const QString& relative);
    // Waits for every copy and until each is on disk, then puts the tree in place. Throws DbError (as
    // backupFile() does) when a copy failed, could not be made durable or the tree not put in place;
    // `target` then holds what it held.
    void commit();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace mrv::db
