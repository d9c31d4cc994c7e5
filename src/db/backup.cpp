#include "db/backup.h"

#include "db/database.h"
#include "db/error.h"
#include "db/sharevfs.h"
#include "db/sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace mrv::db {

namespace {

// ---- files, the few calls that differ between systems ----

int openNew(const QString& path) {
#ifdef _WIN32
    return _wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
#else
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
#endif
}

bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
#ifdef _WIN32
        const int n = _write(fd, data, unsigned(std::min<qint64>(size, 1 << 30)));
#else
        const ssize_t n = ::write(fd, data, size_t(size));
#endif
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

// Asks the system to start writing the file out now, so that its sync later mostly waits for work
// already done while the next files were copied.
void startWriteback(int fd) {
#if defined(__linux__)
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    (void)fd;
#endif
}

bool syncFile(int fd) {
#ifdef _WIN32
    return _commit(fd) == 0;
#elif defined(__linux__)
    return fdatasync(fd) == 0;
#else
    return fsync(fd) == 0;
#endif
}

int closeFile(int fd) {
#ifdef _WIN32
    return _close(fd);
#else
    return ::close(fd);
#endif
}

// A folder's entries on disk (the files and folders made in it). Windows keeps them with the files.
bool syncFolder(const QString& path) {
#ifdef _WIN32
    (void)path;
    return true;
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    ::close(fd);
    return ok;
#endif
}

} // namespace

std::filesystem::path fsPath(const QString& p) {
#ifdef _WIN32
    return std::filesystem::path(p.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(p).toStdString());
#endif
}

bool exchangeFolders(const QString& a, const QString& b) {
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    return renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                     RENAME_EXCHANGE) == 0;
#else
    (void)a;
    (void)b;
    return false;
#endif
}

bool removeTree(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction()) return QFile::remove(path) || QDir().rmdir(path);
    if (!info.isDir()) return !info.exists() || QFile::remove(path);
    bool all = true;
    for (const QFileInfo& e :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        all = removeTree(e.filePath()) && all;
    return QDir().rmdir(path) && all;
}

namespace {

void moveTo(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (ec)
        throw DbError(condition::kIoError, QStringLiteral("cannot put the copy in place: ") + to +
                                               QStringLiteral(": ") + QString::fromLocal8Bit(ec.message()));
}

[[noreturn]] void ioFailure(const QString& what, const QString& path) {
    throw DbError(condition::kIoError, what + QStringLiteral(" ") + path + QStringLiteral(": ") +
                                           QString::fromLocal8Bit(std::strerror(errno)));
}

// ---- the snapshot ----

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// Under the name every machine knows the file by (sharevfs.h): a transaction a killed writer left in it
// is then seen for what it is, never copied half done.
Connection openFile(const QString& path, int flags) {
    const QFileInfo fi(path);
    const bool yearFile = fi.fileName() == databaseFileName(Folder::Year);
    ShareVfs& vfs = ShareVfs::forRoot(ShareVfs::rootOf(fi.absolutePath(), !yearFile));
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(vfs.nameFor(path).toUtf8().constData(), &db, flags, vfs.name());
    Connection c(db, sqlite3_close);
    if (rc != SQLITE_OK) sql::fail(db, rc, path);
    return c;
}

void exec(sqlite3* db, const char* sql, const QString& path) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sql::fail(db, rc, path);
}

void checkSource(const QString& source, const QString& target) {
    if (!QFileInfo(source).isFile())
        throw DbError(condition::kCannotOpen, QStringLiteral("missing database file: ") + source);
    if (!QFileInfo(QFileInfo(target).absolutePath()).isDir())
        throw DbError(condition::kBadPath,
                      QStringLiteral("no such folder: ") + QFileInfo(target).absolutePath());
}

// The bytes of the database file, read inside a read transaction of it: its shared lock keeps every
// writer out until the copy is whole. They are read through SQLite's own handle of the file, so that no
// second handle of it is opened and closed in this process (closing one would drop the locks SQLite
// holds on the file, the live connection's among them).
void writeSnapshot(const QString& source, int out, const QString& target) {
    Connection src = openFile(source, SQLITE_OPEN_READONLY);
    sqlite3_busy_timeout(src.get(), 10000);
    // The header read under a shared lock, without the schema: a damaged file fails here.
    exec(src.get(), "BEGIN; PRAGMA schema_version;", source);
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(src.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods)
        throw DbError(condition::kIoError, QStringLiteral("cannot read ") + source);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        throw DbError(condition::kIoError, QStringLiteral("cannot read ") + source);
    constexpr int kChunk = 1 << 20;
    // One buffer for every copy of the thread: most files are small, and a fresh megabyte each time
    // would cost more than copying them.
    thread_local std::unique_ptr<char[]> buffer(new char[kChunk]);
    for (sqlite3_int64 at = 0; at < size; at += kChunk) {
        const int n = int(std::min<sqlite3_int64>(kChunk, size - at));
        if (file->pMethods->xRead(file, buffer.get(), n, at) != SQLITE_OK)
            throw DbError(condition::kIoError, QStringLiteral("cannot read ") + source);
        if (!writeAll(out, buffer.get(), n)) ioFailure(QStringLiteral("cannot write"), target);
    }
    exec(src.get(), "COMMIT", source);
}

// ---- work side by side ----

// A few threads for the copies and then for their syncs: the copies share out the reading and writing,
// and the file system commits several syncs at once instead of one after another. The first failure
// is kept, and the jobs not yet started are skipped after it.
class Workers {
public:
    ~Workers() { stop(); }

    void run(std::function<void()> job) {
        {
            std::lock_guard lock(m_);
            jobs_.push_back(std::move(job));
            ++pending_;
            if (threads_.size() < kThreads && threads_.size() < pending_)
                threads_.emplace_back([this] { work(); });
        }
        more_.notify_one();
    }

    // Waits for every job; throws the first failure.
    void wait() {
        std::unique_lock lock(m_);
        done_.wait(lock, [this] { return pending_ == 0; });
        if (failed_) throw DbError(condition_, failure_);
    }

    // Ends the threads once the jobs in hand are done; the others are dropped.
    void stop() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
            pending_ -= jobs_.size();
            jobs_.clear();
        }
        more_.notify_all();
        for (std::thread& t : threads_)
            t.join();
        threads_.clear();
    }

private:
    static constexpr size_t kThreads = 8;

    void work() {
        std::unique_lock lock(m_);
        for (;;) {
            more_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            const bool skip = failed_;
            lock.unlock();
            int condition = 0;
            QString failure;
            if (!skip) {
                try {
                    job();
                } catch (const DbError& e) {
                    condition = e.condition();
                    failure = e.message();
                }
            }
            lock.lock();
            if (condition && !failed_) {
                failed_ = true;
                condition_ = condition;
                failure_ = failure;
            }
            if (--pending_ == 0) done_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable more_, done_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t pending_ = 0;
    bool stop_ = false, failed_ = false;
    int condition_ = 0;
    QString failure_;
};

} // namespace

void backupFile(const QString& source, const QString& target) {
    checkSource(source, target);
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    try {
        const int fd = openNew(part);
        if (fd < 0) ioFailure(QStringLiteral("cannot create"), part);
        try {
            writeSnapshot(source, fd, part);
        } catch (...) {
            closeFile(fd);
            throw;
        }
        const bool synced = syncFile(fd);
        if (closeFile(fd) != 0 || !synced) ioFailure(QStringLiteral("cannot write"), part);
        // Replaces an earlier copy in one step.
        moveTo(part, target);
        syncFolder(QFileInfo(target).absolutePath());
    } catch (...) {
        QFile::remove(part);
        throw;
    }
}

struct BackupTree::Impl {
    QString target, parent, staging, earlier;
    QStringList folders; // made in the staging folder, from the top
    std::function<void()> copied;
    std::mutex m;                               // guards the files and the calls of `copied`
    std::vector<std::pair<int, QString>> files; // copied, open until synced
    Workers workers;
    bool committed = false;

    ~Impl() {
        workers.stop();
        for (const auto& f : files)
            if (f.first >= 0) closeFile(f.first);
    }
};

BackupTree::BackupTree(const QString& target, std::function<void()> copied) : d_(std::make_unique<Impl>()) {
    d_->copied = std::move(copied);
    d_->target = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    const QFileInfo info(d_->target);
    d_->parent = info.absolutePath();
    d_->staging = QDir(d_->parent).filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".part"));
    d_->earlier = QDir(d_->parent).filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".old"));
    if (!QDir().mkpath(d_->parent))
        throw DbError(condition::kBadPath, QStringLiteral("cannot create the folder ") + d_->parent);
    // What a run cut off left: its copies, and an earlier backup moved aside (where the system cannot
    // swap folders in one step), which goes back in its place.
    if (QFileInfo(d_->earlier).isDir() && !QFileInfo::exists(d_->target)) moveTo(d_->earlier, d_->target);
    removeTree(d_->earlier);
    removeTree(d_->staging);
    if (!QDir().mkdir(d_->staging))
        throw DbError(condition::kBadPath, QStringLiteral("cannot create the folder ") + d_->staging);
    d_->folders << d_->staging;
}

BackupTree::~BackupTree() {
    if (d_->committed) return;
    const QString staging = d_->staging;
    d_.reset(); // the copies ended and their files closed before they are removed
    removeTree(staging);
}

void BackupTree::makeFolder(const QString& relative) {
    QString path = d_->staging;
    for (const QString& part : QDir::cleanPath(relative).split(u'/', Qt::SkipEmptyParts)) {
        path = QDir(path).filePath(part);
        if (d_->folders.contains(path)) continue;
        if (!QDir().mkdir(path) && !QFileInfo(path).isDir())
            throw DbError(condition::kBadPath, QStringLiteral("cannot create the folder ") + path);
        d_->folders << path;
    }
}

void BackupTree::copyDatabase(const QString& source, const QString& relative) {
    const QString target = QDir(d_->staging).filePath(relative);
    checkSource(source, target);
    Impl* d = d_.get();
    d->workers.run([d, source, target] {
        const int fd = openNew(target);
        if (fd < 0) ioFailure(QStringLiteral("cannot create"), target);
        {
            std::lock_guard lock(d->m);
            d->files.emplace_back(fd, target);
        }
        writeSnapshot(source, fd, target);
        startWriteback(fd);
        if (d->copied) {
            std::lock_guard lock(d->m);
            d->copied();
        }
    });
}

void BackupTree::commit() {
    Impl& d = *d_;
    d.workers.wait();
    // Every file, then every folder, on disk; only then the tree goes in place.
    for (auto& f : d.files)
        d.workers.run([&f] {
            const bool synced = syncFile(f.first);
            const bool closed = closeFile(f.first) == 0;
            f.first = -1;
            if (!synced || !closed) ioFailure(QStringLiteral("cannot write to disk"), f.second);
        });
    d.workers.wait();
    for (const QString& folder : d.folders)
        d.workers.run([folder] {
            if (!syncFolder(folder)) ioFailure(QStringLiteral("cannot write to disk"), folder);
        });
    d.workers.wait();

    if (!QFileInfo::exists(d.target)) {
        moveTo(d.staging, d.target);
    } else if (exchangeFolders(d.staging, d.target)) {
        // The staging folder now holds the earlier backup.
        syncFolder(d.parent);
        d.committed = true;
        removeTree(d.staging);
        return;
    } else {
        moveTo(d.target, d.earlier);
        try {
            moveTo(d.staging, d.target);
        } catch (...) {
            moveTo(d.earlier, d.target);
            throw;
        }
    }
    syncFolder(d.parent);
    d.committed = true;
    removeTree(d.earlier);
}

} // namespace mrv::db
