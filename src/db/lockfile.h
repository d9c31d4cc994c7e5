#pragma once
// Advisory byte-range locks on a lock file beside a database. They are held by the open file (one
// handle per folder per engine instance), conflict with every other handle, also in the same process,
// and vanish when the holder's process dies. Linux: OFD fcntl locks; Windows: LockFileEx.

#include <QString>

#include <cstdint>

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
    void close();
    bool isOpen() const;

    // One attempt; false when another holder's lock conflicts. A range this handle already holds is
    // converted to the new mode (an exclusive range downgraded to shared never gives way to others).
    bool tryLock(std::uint64_t start, std::uint64_t length, Mode mode);
    void unlock(std::uint64_t start, std::uint64_t length);

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
    QString path_;
};

} // namespace mrv::db
