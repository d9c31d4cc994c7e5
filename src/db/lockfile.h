#pragma once
// Advisory byte-range locks on a lock file beside a database. They are held by the open file (one
// handle per folder per engine instance), conflict with every other handle, also in the same process,
// and vanish when the holder's process dies. Linux: OFD fcntl locks; Windows: LockFileEx.

#include <QString>

#include <cstdint>
#ifdef _WIN32
#include <map>
#include <utility>
#endif

namespace mrv::db {

class LockFile {
public:
    enum class Mode { Shared, Exclusive };

    LockFile() = default;
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Opens (creating) the lock file. Throws DbError on failure.
    void open(const QString& path);
    // Opens a file that must exist already; false when it does not.
    bool openExisting(const QString& path);
    // Opens (creating) a file that SQLite in this process opens too (a database file), for locks far
    // past the bytes SQLite locks. Closing any descriptor of a file drops every POSIX lock the
    // process holds on it, SQLite's among them, so such a descriptor is never closed while the
    // program runs: close() releases its locks and keeps it for the next pinned open of that file.
    void openPinned(const QString& path);
    void close();
    // Whether `path` still names the file this handle has open (it was not removed or replaced).
    bool isAt(const QString& path) const;
    // The same for the path it was opened by.
    bool isInPlace() const { return isAt(path_); }
    bool isOpen() const;

    // One attempt; false when another holder's lock conflicts. A range this handle already holds is
    // converted to the new mode (an exclusive range downgraded to shared never gives way to others).
    bool tryLock(std::uint64_t start, std::uint64_t length, Mode mode);
    // Whether the range could be locked in `mode` now, against the locks of other holders; takes
    // nothing (on Windows it is taken and given back at once).
    bool isFree(std::uint64_t start, std::uint64_t length, Mode mode);
    void unlock(std::uint64_t start, std::uint64_t length);

private:
#ifdef _WIN32
    void* handle_ = nullptr;
    // LockFileEx has no conversion: the mode each range is held in, to convert by hand.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Mode> held_;
#else
    int fd_ = -1;
    bool pinned_ = false;
#endif
    QString path_;
};

} // namespace mrv::db
