#include "db/sharevfs.h"

#include "db/error.h"
#include "db/lockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace mrv::db {

namespace {

constexpr char kPrefix[] = "/mrv/";
constexpr size_t kPrefixLen = sizeof(kPrefix) - 1;
// The byte a writer holds while its super-journal is open: far past anything SQLite writes there.
constexpr std::uint64_t kLiveByte = std::uint64_t(1) << 40;

std::atomic<int> vfsCount{0};

// A super-journal open for writing carries a lock that tells other machines its writer is alive.
struct SuperFile {
    sqlite3_file base;
    sqlite3_file* inner;
    LockFile* live;
};

sqlite3_file* innerOf(sqlite3_file* f) {
    return reinterpret_cast<SuperFile*>(f)->inner;
}

int fRead(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
    return innerOf(f)->pMethods->xRead(innerOf(f), p, n, o);
}
int fWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
    return innerOf(f)->pMethods->xWrite(innerOf(f), p, n, o);
}
int fTruncate(sqlite3_file* f, sqlite3_int64 s) {
    return innerOf(f)->pMethods->xTruncate(innerOf(f), s);
}
int fSync(sqlite3_file* f, int flags) {
    return innerOf(f)->pMethods->xSync(innerOf(f), flags);
}
int fFileSize(sqlite3_file* f, sqlite3_int64* s) {
    return innerOf(f)->pMethods->xFileSize(innerOf(f), s);
}
int fLock(sqlite3_file* f, int l) {
    return innerOf(f)->pMethods->xLock(innerOf(f), l);
}
int fUnlock(sqlite3_file* f, int l) {
    return innerOf(f)->pMethods->xUnlock(innerOf(f), l);
}
int fCheckReserved(sqlite3_file* f, int* r) {
    return innerOf(f)->pMethods->xCheckReservedLock(innerOf(f), r);
}
int fControl(sqlite3_file* f, int op, void* a) {
    return innerOf(f)->pMethods->xFileControl(innerOf(f), op, a);
}
int fSectorSize(sqlite3_file* f) {
    return innerOf(f)->pMethods->xSectorSize(innerOf(f));
}
int fDevice(sqlite3_file* f) {
    return innerOf(f)->pMethods->xDeviceCharacteristics(innerOf(f));
}

const sqlite3_io_methods* superMethods() {
    static const sqlite3_io_methods m = [] {
        sqlite3_io_methods io{};
        io.iVersion = 1;
        io.xClose = nullptr; // set by ShareVfs
        io.xRead = fRead;
        io.xWrite = fWrite;
        io.xTruncate = fTruncate;
        io.xSync = fSync;
        io.xFileSize = fFileSize;
        io.xLock = fLock;
        io.xUnlock = fUnlock;
        io.xCheckReservedLock = fCheckReserved;
        io.xFileControl = fControl;
        io.xSectorSize = fSectorSize;
        io.xDeviceCharacteristics = fDevice;
        return io;
    }();
    return &m;
}

// A lock that another holder keeps only for a moment (a sweep's probe): tried again for up to two seconds.
template <class F> bool tryFor(sqlite3_vfs* base, F&& attempt) {
    for (int i = 0; i < 400; ++i) {
        if (attempt()) return true;
        base->xSleep(base, 5000);
    }
    return false;
}

bool endsWith(const std::string& s, const char* tail) {
    size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

} // namespace

ShareVfs::ShareVfs() : vfs_(std::make_unique<sqlite3_vfs>()) {
    base_ = sqlite3_vfs_find(nullptr);
    if (!base_) throw DbError(condition::kIoError, QStringLiteral("no system VFS"));
    vfsName_ = "mrv-share-" + std::to_string(++vfsCount);
    sqlite3_vfs& v = *vfs_;
    v = sqlite3_vfs{};
    v.iVersion = 2;
    v.szOsFile = int(sizeof(SuperFile)) + base_->szOsFile + 16;
    v.mxPathname = base_->mxPathname;
    v.zName = vfsName_.c_str();
    v.pAppData = this;
    v.xOpen = &ShareVfs::xOpen;
    v.xDelete = &ShareVfs::xDelete;
    v.xAccess = &ShareVfs::xAccess;
    v.xFullPathname = &ShareVfs::xFullPathname;
    v.xDlOpen = [](sqlite3_vfs* s, const char* z) { return self(s)->base_->xDlOpen(self(s)->base_, z); };
    v.xDlError = [](sqlite3_vfs* s, int n, char* z) { self(s)->base_->xDlError(self(s)->base_, n, z); };
    v.xDlSym = [](sqlite3_vfs* s, void* h, const char* z) {
        return self(s)->base_->xDlSym(self(s)->base_, h, z);
    };
    v.xDlClose = [](sqlite3_vfs* s, void* h) { self(s)->base_->xDlClose(self(s)->base_, h); };
    v.xRandomness = [](sqlite3_vfs* s, int n, char* z) {
        return self(s)->base_->xRandomness(self(s)->base_, n, z);
    };
    v.xSleep = [](sqlite3_vfs* s, int us) { return self(s)->base_->xSleep(self(s)->base_, us); };
    v.xCurrentTime = [](sqlite3_vfs* s, double* t) {
        return self(s)->base_->xCurrentTime(self(s)->base_, t);
    };
    v.xGetLastError = [](sqlite3_vfs* s, int n, char* z) {
        return self(s)->base_->xGetLastError ? self(s)->base_->xGetLastError(self(s)->base_, n, z) : 0;
    };
    v.xCurrentTimeInt64 = [](sqlite3_vfs* s, sqlite3_int64* t) {
        sqlite3_vfs* b = self(s)->base_;
        if (b->iVersion >= 2 && b->xCurrentTimeInt64) return b->xCurrentTimeInt64(b, t);
        double d = 0;
        int rc = b->xCurrentTime(b, &d);
        *t = sqlite3_int64(d * 86400000.0);
        return rc;
    };
    int rc = sqlite3_vfs_register(vfs_.get(), 0);
    if (rc != SQLITE_OK) throw DbError(condition::kIoError, QStringLiteral("cannot register the share VFS"));
}

ShareVfs& ShareVfs::forRoot(const QString& root) {
    static std::mutex m;
    static std::map<QString, std::unique_ptr<ShareVfs>> byRoot;
    QString key = QDir::cleanPath(QDir(root).absolutePath());
    std::lock_guard g(m);
    auto& v = byRoot[key];
    if (!v) {
        v = std::make_unique<ShareVfs>();
        v->setRoot(key);
    }
    return *v;
}

QString ShareVfs::rootOf(const QString& folder, bool isDataFolder) {
    QString abs = QDir::cleanPath(QDir(folder).absolutePath());
    return isDataFolder ? abs : QFileInfo(abs).absolutePath();
}

ShareVfs::~ShareVfs() {
    sqlite3_vfs_unregister(vfs_.get());
}

const char* ShareVfs::name() const {
    return vfsName_.c_str();
}

ShareVfs* ShareVfs::self(sqlite3_vfs* vfs) {
    return static_cast<ShareVfs*>(vfs->pAppData);
}

void ShareVfs::setRoot(const QString& folder) {
    std::lock_guard g(mutex_);
    root_ = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString ShareVfs::root() const {
    std::lock_guard g(mutex_);
    return root_;
}

QString ShareVfs::nameFor(const QString& file) const {
    QString abs = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    std::lock_guard g(mutex_);
    if (root_.isEmpty()) return abs;
    QString rel = QDir(root_).relativeFilePath(abs);
    if (rel.startsWith(QStringLiteral("..")) || QDir::isAbsolutePath(rel)) return abs;
    return QLatin1String(kPrefix) + QDir::fromNativeSeparators(rel);
}

bool ShareVfs::isLogical(const char* name) const {
    return name && std::strncmp(name, kPrefix, kPrefixLen) == 0;
}

std::string ShareVfs::realPath(const char* name) const {
    if (!isLogical(name)) return name ? std::string(name) : std::string();
    std::lock_guard g(mutex_);
    if (root_.isEmpty()) return {};
    return QFile::encodeName(QDir(root_).filePath(QString::fromUtf8(name + kPrefixLen))).toStdString();
}

const char* ShareVfs::keep(const std::string& path) const {
    std::lock_guard g(mutex_);
    return names_.insert(path).first->c_str();
}

int ShareVfs::xOpen(sqlite3_vfs* vfs, const char* zName, sqlite3_file* file, int flags, int* outFlags) {
    ShareVfs* me = self(vfs);
    sqlite3_vfs* base = me->base_;
    if (zName && std::strcmp(zName, kMainName) == 0) {
        // The anchor: an empty scratch file, never locked against anyone.
        int tempFlags = (flags & ~(SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_URI)) | SQLITE_OPEN_TEMP_DB |
                        SQLITE_OPEN_DELETEONCLOSE | SQLITE_OPEN_CREATE | SQLITE_OPEN_READWRITE;
        return base->xOpen(base, nullptr, file, tempFlags, outFlags);
    }
    const char* real = zName;
    if (me->isLogical(zName)) {
        std::string r = me->realPath(zName);
        if (r.empty()) return SQLITE_CANTOPEN;
        real = me->keep(r);
    }
    flags &= ~SQLITE_OPEN_URI; // the system VFS must not look for parameters after our copy of the name
    if (!(flags & SQLITE_OPEN_SUPER_JOURNAL) || !(flags & SQLITE_OPEN_CREATE))
        return base->xOpen(base, real, file, flags, outFlags);

    // A super-journal is on the share, empty and unmarked, for a moment before its mark is taken: a
    // sweep must not take it for a dead writer's. So the writer holds the making lock from before the
    // file exists until its mark is taken, and a sweep leaves an empty super-journal alone while anyone
    // holds it. The making lock conflicts only with a sweep's look (Windows tests by taking it).
    const QString realName = QFile::decodeName(real);
    LockFile making;
    try {
        making.open(QDir(QFileInfo(realName).absolutePath()).filePath(superJournalLockName()));
        if (!tryFor(base, [&] { return making.tryLock(kMakingByte, 1, LockFile::Mode::Shared); }))
            return SQLITE_BUSY;
    } catch (const DbError&) {
        return SQLITE_CANTOPEN;
    }
    auto* sf = reinterpret_cast<SuperFile*>(file);
    auto addr = reinterpret_cast<std::uintptr_t>(sf + 1);
    addr = (addr + 15) & ~std::uintptr_t(15);
    sf->inner = reinterpret_cast<sqlite3_file*>(addr);
    sf->live = nullptr;
    sf->base.pMethods = nullptr;
    int rc = base->xOpen(base, real, sf->inner, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    // The name is checked again once marked: a file put in its place must make this commit fail, never
    // let it go on with a journal nobody can find.
    auto lock = std::make_unique<LockFile>();
    bool marked = false;
    try {
        marked = lock->openExisting(realName) &&
                 tryFor(base, [&] { return lock->tryLock(kLiveByte, 1, LockFile::Mode::Exclusive); }) &&
                 lock->isAt(realName);
    } catch (const DbError&) {
        marked = false;
    }
    if (!marked) {
        sf->inner->pMethods->xClose(sf->inner);
        return SQLITE_CANTOPEN;
    }
    sf->live = lock.release();
    static const sqlite3_io_methods methods = [] {
        sqlite3_io_methods m = *superMethods();
        m.xClose = &ShareVfs::xClose;
        return m;
    }();
    sf->base.pMethods = &methods;
    return SQLITE_OK;
}

int ShareVfs::xClose(sqlite3_file* file) {
    auto* sf = reinterpret_cast<SuperFile*>(file);
    int rc = sf->inner->pMethods ? sf->inner->pMethods->xClose(sf->inner) : SQLITE_OK;
    delete sf->live;
    sf->live = nullptr;
    return rc;
}

int ShareVfs::xDelete(sqlite3_vfs* vfs, const char* zName, int syncDir) {
    ShareVfs* me = self(vfs);
    std::string real = me->realPath(zName);
    if (real.empty()) return SQLITE_OK;
    int rc = me->base_->xDelete(me->base_, real.c_str(), syncDir);
    // A super-journal that another machine's sweep or recovery removed first is as good as deleted:
    // its absence is the commit.
    if (rc == SQLITE_IOERR_DELETE_NOENT) return SQLITE_OK;
    return rc;
}

int ShareVfs::xAccess(sqlite3_vfs* vfs, const char* zName, int flags, int* res) {
    ShareVfs* me = self(vfs);
    std::string real = me->realPath(zName);
    if (real.empty()) {
        *res = 0;
        return SQLITE_OK;
    }
    return me->base_->xAccess(me->base_, real.c_str(), flags, res);
}

int ShareVfs::xFullPathname(sqlite3_vfs* vfs, const char* zName, int nOut, char* zOut) {
    ShareVfs* me = self(vfs);
    if (std::strcmp(zName, kMainName) == 0 || me->isLogical(zName)) {
        size_t n = std::strlen(zName);
        if (int(n) >= nOut) return SQLITE_CANTOPEN;
        std::memcpy(zOut, zName, n + 1);
        return SQLITE_OK;
    }
    return me->base_->xFullPathname(me->base_, zName, nOut, zOut);
}

namespace {

// The content of a super-journal; nothing when it cannot be read.
std::optional<QByteArray> readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

} // namespace

void ShareVfs::removeStaleSuperJournals() const {
    QString folder = root();
    if (folder.isEmpty()) return;
    const QStringList found =
        QDir(folder).entryList({superJournalPrefix() + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString& entry : found) {
        if (entry == superJournalLockName()) continue;
        QString path = QDir(folder).filePath(entry);
        // A writer still at work holds its mark; the file is removed under the mark, so a writer that
        // opened it meanwhile finds its name gone and fails its commit.
        LockFile probe;
        bool nobodyMaking = false;
        try {
            if (!probe.openExisting(path)) continue;
            // Looked at once this file is held open: a writer that made it and has not marked it yet
            // holds the making lock now.
            LockFile making;
            nobodyMaking = making.openExisting(QDir(folder).filePath(superJournalLockName())) &&
                           making.isFree(kMakingByte, 1, LockFile::Mode::Exclusive);
            // Its mark is not even tried then: that writer is about to take it.
            if (!nobodyMaking && QFileInfo(path).size() == 0) continue;
            if (!probe.tryLock(kLiveByte, 1, LockFile::Mode::Exclusive) || !probe.isAt(path)) continue;
        } catch (const DbError&) {
            continue;
        }
        std::optional<QByteArray> read = readAll(path);
        if (!read) continue;
        // Empty while some writer is making one: maybe that writer's, left for a later sweep.
        if (read->isEmpty() && !nobodyMaking) continue;
        const QByteArray content = *read;
        bool needed = false;
        for (const QByteArray& child : content.split('\0')) {
            if (child.isEmpty()) continue;
            std::string journal = realPath(child.constData());
            if (journal.empty()) continue;
            int exists = 0;
            base_->xAccess(base_, journal.c_str(), SQLITE_ACCESS_EXISTS, &exists);
            if (exists) {
                needed = true; // its own recovery deletes it when done
                break;
            }
            if (!endsWith(journal, "-journal")) continue;
            // A file still being written (the commit that owns this super-journal) keeps it.
            std::string dbFile = journal.substr(0, journal.size() - 8);
            std::vector<char> mem(size_t(base_->szOsFile) + 16);
            auto* fh = reinterpret_cast<sqlite3_file*>(mem.data());
            int outFlags = 0;
            if (base_->xOpen(base_, dbFile.c_str(), fh, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB,
                             &outFlags) == SQLITE_OK) {
                int reserved = 0;
                fh->pMethods->xCheckReservedLock(fh, &reserved);
                fh->pMethods->xClose(fh);
                if (reserved) {
                    needed = true;
                    break;
                }
            }
        }
        if (!needed) QFile::remove(path);
    }
}

} // namespace mrv::db
