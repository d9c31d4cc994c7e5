#pragma once
// An SQLite VFS over the system's own that gives the files of the shared data folder one name on every
// machine. SQLite writes file names into its journals: a hot journal names the super-journal of a
// transaction that spans several files, and the super-journal names each file's journal. A machine
// that recovers another's killed transaction must find those files under the names written, however
// it reaches the share. So every file under the data folder is known to SQLite by a logical name
// ("/mrv/DATA66/year.db") that each machine maps to its own path of the share, and the super-journals
// are named after a logical main file ("/mrv/marovin") and so land in the data folder itself.
//
// Other names (this machine's own files) pass through unchanged.

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_vfs;
struct sqlite3_file;

namespace mrv::db {

class ShareVfs {
public:
    ShareVfs();
    ~ShareVfs();
    ShareVfs(const ShareVfs&) = delete;
    ShareVfs& operator=(const ShareVfs&) = delete;

    // One VFS per share root for connections of their own (adding tables, backups), kept for the run.
    static ShareVfs& forRoot(const QString& root);
    // The root of a folder's file: the data folder itself, or the data folder a year folder lies in.
    static QString rootOf(const QString& folder, bool isDataFolder);

    // The registered VFS name, for sqlite3_open_v2.
    const char* name() const;

    // The logical main file every connection of the engine opens: never written, it only fixes where
    // super-journals go. Backed by an anonymous temporary file.
    static constexpr const char* kMainName = "/mrv/marovin";
    // What super-journals in the data folder begin with.
    static QString superJournalPrefix() { return QStringLiteral("marovin-mj"); }
    // The lock file beside them that a writer holds from before it makes its super-journal until it has
    // marked it; never taken for a super-journal.
    static QString superJournalLockName() { return superJournalPrefix() + QStringLiteral(".lock"); }
    // The byte of it that writers hold shared meanwhile.
    static constexpr std::uint64_t kMakingByte = 0;

    // The folder that "/mrv/" stands for on this machine: the data folder. Empty: none yet.
    void setRoot(const QString& folder);
    QString root() const;

    // The name under which SQLite should know `file`: logical when it lies under the root, else the
    // absolute path as it is.
    QString nameFor(const QString& file) const;
    // This machine's path of a logical or plain name; empty for a logical name without a root.
    std::string realPath(const char* name) const;

    // Removes the super-journals of the root that no transaction can need any more: the writer is gone
    // (no liveness lock, and no writer is between making a super-journal and marking it), no file the
    // super-journal lists has a journal left, and none of those files is being written. SQLite removes the
    // others itself once it has rolled back their files.
    void removeStaleSuperJournals() const;

private:
    static ShareVfs* self(sqlite3_vfs* vfs);
    static int xOpen(sqlite3_vfs*, const char* zName, sqlite3_file*, int flags, int* pOutFlags);
    static int xDelete(sqlite3_vfs*, const char* zName, int syncDir);
    static int xAccess(sqlite3_vfs*, const char* zName, int flags, int* pResOut);
    static int xFullPathname(sqlite3_vfs*, const char* zName, int nOut, char* zOut);
    static int xClose(sqlite3_file*);
    // A stable copy of a path: the system VFS keeps the name pointer it is given while the file is open.
    const char* keep(const std::string& path) const;
    bool isLogical(const char* name) const;

    std::unique_ptr<sqlite3_vfs> vfs_;
    sqlite3_vfs* base_ = nullptr;
    std::string vfsName_;
    mutable std::mutex mutex_;
    QString root_;
    mutable std::set<std::string> names_;
};

} // namespace mrv::db
