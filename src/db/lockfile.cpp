/*
 * Holds byte-range locks through one open file, with one implementation for POSIX systems and one
 * for Windows. A handle is opened first, in one of three ways that each close what it held before;
 * then ranges are tried, tested and released, and closing gives up the rest. On POSIX the kernel
 * converts a held range by itself, and pinned descriptors go to a process-wide pool instead of
 * being closed. On Windows the class records the ranges it holds and converts them by hand.
 */
#include "db/lockfile.h"

#include "db/error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mrv::db {

LockFile::~LockFile() {
    close();
}

#ifndef _WIN32

namespace {

[[noreturn]] void openFailed(const QString& path, int e) {
    int cond = (e == EACCES || e == EROFS || e == EPERM) ? condition::kShareReadOnly
               : (e == ENOENT || e == ENOTDIR)           ? condition::kBadPath
                                                         : condition::kCannotOpen;
    throw DbError(cond, path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(e)));
}

using FileId = std::pair<dev_t, ino_t>;

// Pinned descriptors not in use, by the file they are open on.
std::mutex spareMutex;
// A multimap, because several pinned handles may be open on one file and each hands in its own
// descriptor. The key is device and inode, so two paths to the same file share the pool.
std::multimap<FileId, int>& spare() {
    static std::multimap<FileId, int> m;
    return m;
}

} // namespace

void LockFile::open(const QString& path) {
    close();
    QByteArray p = path.toLocal8Bit();
    int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) openFailed(path, errno);
    fd_ = fd;
    path_ = path;
}

void LockFile::openPinned(const QString& path) {
    close();
    QByteArray p = path.toLocal8Bit();
    struct stat st {};
    // Reuse is looked up by identity, not by path: a file replaced under the same name has another
    // inode and gets a fresh descriptor. When the file does not exist yet, stat fails and the open
    // below creates it.
    if (::stat(p.constData(), &st) == 0) {
        std::lock_guard g(spareMutex);
        auto it = spare().find({st.st_dev, st.st_ino});
        if (it != spare().end()) {
            fd_ = it->second;
            // Taken out of the pool while in use, so that no two handles share a descriptor and
            // with it their locks.
            spare().erase(it);
        }
    }
    if (fd_ < 0) {
        fd_ = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) openFailed(path, errno);
    }
    pinned_ = true;
    path_ = path;
}

bool LockFile::openExisting(const QString& path) {
    close();
    int fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = path;
    return true;
}

// While fd_ is open its inode cannot pass to another file, so equal device and inode numbers prove
// that the path still leads to the same file. A path that is gone fails in stat and answers false.
bool LockFile::isAt(const QString& path) const {
    struct stat a {
    }, b{};
    if (fd_ < 0 || ::fstat(fd_, &a) != 0 || ::stat(path.toLocal8Bit().constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void LockFile::close() {
    if (fd_ >= 0 && pinned_) {
        // A start and length of zero cover the whole file, so one call releases every range the
        // handle holds and the descriptor enters the pool without locks.
        struct flock fl {};
        fl.l_type = F_UNLCK;
        fl.l_whence = SEEK_SET;
        struct stat st {};
        if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0 && ::fstat(fd_, &st) == 0) {
            std::lock_guard g(spareMutex);
            spare().emplace(FileId{st.st_dev, st.st_ino}, fd_);
        } // else kept open all the same: closing it could drop SQLite's locks
    } else if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor of the description drops its locks
    }
    fd_ = -1;
    pinned_ = false;
}

bool LockFile::isOpen() const {
    return fd_ >= 0;
}

namespace {
// A conflict is an answer, false; other errors throw, except an interrupted call, which is
// repeated. F_OFD_SETLK does not wait, and a range this descriptor already holds takes the new
// type, which is how tryLock converts and unlock releases.
bool setLock(int fd, short type, std::uint64_t start, std::uint64_t length, const QString& path) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    fl.l_pid = 0; // required for OFD locks
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EACCES) return false;
        throw DbError(condition::kIoError,
                      path + QStringLiteral(": lock: ") + QString::fromLocal8Bit(std::strerror(errno)));
    }
}
} // namespace

bool LockFile::tryLock(std::uint64_t start, std::uint64_t length, Mode mode) {
    return setLock(fd_, mode == Mode::Exclusive ? F_WRLCK : F_RDLCK, start, length, path_);
}

void LockFile::unlock(std::uint64_t start, std::uint64_t length) {
    if (fd_ >= 0) setLock(fd_, F_UNLCK, start, length, path_);
}

bool LockFile::isFree(std::uint64_t start, std::uint64_t length, Mode mode) {
    struct flock fl {};
    fl.l_type = mode == Mode::Exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    // The kernel overwrites fl with a lock that stands in the way, or sets l_type to F_UNLCK when
    // there is none. Locks of this same descriptor never conflict with it, so a range held here
    // alone counts as free.
    if (::fcntl(fd_, F_OFD_GETLK, &fl) != 0)
        throw DbError(condition::kIoError,
                      path_ + QStringLiteral(": lock test: ") + QString::fromLocal8Bit(std::strerror(errno)));
    return fl.l_type == F_UNLCK;
}

#else

void LockFile::open(const QString& path) {
    close();
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    // Failure is INVALID_HANDLE_VALUE, not null; it is never stored, so a null handle_ alone means
    // closed.
    if (h == INVALID_HANDLE_VALUE) {
        DWORD e = GetLastError();
        int cond = e == ERROR_ACCESS_DENIED                                ? condition::kShareReadOnly
                   : (e == ERROR_PATH_NOT_FOUND || e == ERROR_BAD_NETPATH) ? condition::kBadPath
                                                                           : condition::kCannotOpen;
        throw DbError(cond, path + QStringLiteral(": cannot open the lock file"));
    }
    handle_ = h;
    path_ = path;
}

bool LockFile::openExisting(const QString& path) {
    close();
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    handle_ = h;
    path_ = path;
    return true;
}

void LockFile::openPinned(const QString& path) {
    // Handles hold their own locks on Windows: closing one leaves SQLite's in place.
    open(path);
}

bool LockFile::isAt(const QString& path) const {
    if (!handle_) return false;
    // An access of 0 asks for the file's attributes only, enough to compare volume and file index.
    HANDLE other = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    bool same = GetFileInformationByHandle(static_cast<HANDLE>(handle_), &a) &&
                GetFileInformationByHandle(other, &b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(other);
    return same;
}

void LockFile::close() {
    if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
    // Closing the handle drops its locks, so the record is emptied with it; a stale entry would
    // make tryLock report a range as held after the next open.
    held_.clear();
}

bool LockFile::isOpen() const {
    return handle_ != nullptr;
}

namespace {
// LockFileEx takes a 64-bit offset in two halves: 0x100000005 gives Offset 5 and OffsetHigh 1.
OVERLAPPED at(std::uint64_t start) {
    OVERLAPPED ov{};
    ov.Offset = DWORD(start & 0xffffffffu);
    ov.OffsetHigh = DWORD(start >> 32);
    return ov;
}
bool lockRange(void* h, std::uint64_t start, std::uint64_t length, bool exclusive) {
    OVERLAPPED ov = at(start);
    DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(static_cast<HANDLE>(h), flags, 0, DWORD(length & 0xffffffffu), DWORD(length >> 32),
                      &ov);
}
void unlockRange(void* h, std::uint64_t start, std::uint64_t length) {
    OVERLAPPED ov = at(start);
    UnlockFileEx(static_cast<HANDLE>(h), 0, DWORD(length & 0xffffffffu), DWORD(length >> 32), &ov);
}
} // namespace

bool LockFile::tryLock(std::uint64_t start, std::uint64_t length, Mode mode) {
    const bool exclusive = mode == Mode::Exclusive;
    // Ranges are matched by exact start and length: with {100, 10} held, a call for {100, 5} finds
    // no entry and is treated as a new range.
    auto it = held_.find({start, length});
    if (it == held_.end()) {
        if (!lockRange(handle_, start, length, exclusive)) return false;
        held_[{start, length}] = mode;
        return true;
    }
    if (it->second == mode) return true;
    if (!exclusive) {
        // Down to shared: take the shared lock over our exclusive one first; the first unlock of a range
        // locked both ways drops the exclusive lock. The range is never free for another machine.
        if (!lockRange(handle_, start, length, false)) return false;
        unlockRange(handle_, start, length);
        it->second = Mode::Shared;
        return true;
    }
    // Up to exclusive: an exclusive lock may not overlap our own shared one.
    unlockRange(handle_, start, length);
    if (lockRange(handle_, start, length, true)) {
        it->second = Mode::Exclusive;
        return true;
    }
    // The shared lock is taken back after a failed upgrade. If another handle got in between, that
    // can fail too, and the entry goes so that held_ names only ranges still locked.
    if (!lockRange(handle_, start, length, false)) held_.erase(it);
    return false;
}

void LockFile::unlock(std::uint64_t start, std::uint64_t length) {
    if (!handle_) return;
    unlockRange(handle_, start, length);
    held_.erase({start, length});
}

bool LockFile::isFree(std::uint64_t start, std::uint64_t length, Mode mode) {
    if (held_.count({start, length})) {
        // Our own lock on the range: the other holders are seen through a second handle.
        LockFile probe;
        if (!probe.openExisting(path_)) return false;
        // The probe has no ranges on record, so this call goes straight to the lock attempt below;
        // its destructor closes the second handle.
        return probe.isFree(start, length, mode);
    }
    if (!lockRange(handle_, start, length, mode == Mode::Exclusive)) return false;
    unlockRange(handle_, start, length);
    return true;
}

#endif

} // namespace mrv::db
