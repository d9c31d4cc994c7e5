#include "db/lockfile.h"

#include "db/error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mrv::db {

LockFile::~LockFile() {
    close();
}

#ifndef _WIN32

void LockFile::open(const QString& path) {
    close();
    QByteArray p = path.toLocal8Bit();
    int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        int e = errno;
        int cond = (e == EACCES || e == EROFS || e == EPERM) ? condition::kShareReadOnly
                   : (e == ENOENT || e == ENOTDIR)           ? condition::kBadPath
                                                             : condition::kCannotOpen;
        throw DbError(cond, path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(e)));
    }
    fd_ = fd;
    path_ = path;
}

void LockFile::close() {
    if (fd_ >= 0) ::close(fd_); // closing the last descriptor of the description drops its locks
    fd_ = -1;
}

bool LockFile::isOpen() const {
    return fd_ >= 0;
}

namespace {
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

#else

void LockFile::open(const QString& path) {
    close();
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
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

void LockFile::close() {
    if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

bool LockFile::isOpen() const {
    return handle_ != nullptr;
}

bool LockFile::tryLock(std::uint64_t start, std::uint64_t length, Mode mode) {
    // LockFileEx cannot convert a held range in place: release it, then take it in the new mode.
    OVERLAPPED ov{};
    ov.Offset = DWORD(start & 0xffffffffu);
    ov.OffsetHigh = DWORD(start >> 32);
    UnlockFileEx(static_cast<HANDLE>(handle_), 0, DWORD(length & 0xffffffffu), DWORD(length >> 32), &ov);
    DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (mode == Mode::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    return LockFileEx(static_cast<HANDLE>(handle_), flags, 0, DWORD(length & 0xffffffffu),
                      DWORD(length >> 32), &ov);
}

void LockFile::unlock(std::uint64_t start, std::uint64_t length) {
    OVERLAPPED ov{};
    ov.Offset = DWORD(start & 0xffffffffu);
    ov.OffsetHigh = DWORD(start >> 32);
    UnlockFileEx(static_cast<HANDLE>(handle_), 0, DWORD(length & 0xffffffffu), DWORD(length >> 32), &ov);
}

#endif

} // namespace mrv::db
