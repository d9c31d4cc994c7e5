#include "db/database.h"

#include "db/sqlite.h"
#include "db/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace mrv::db {

namespace {

constexpr std::uint64_t kUseByte = 0;
// The use of a folder is marked on its database file too, far past the bytes SQLite locks there: the
// database file is never removed, so the mark tells who uses the folder also when its lock file is
// gone.
constexpr std::uint64_t kFileUseByte = std::uint64_t(1) << 41;
// Held while a machine takes its use of a folder (see takeUse), a moment at a time.
constexpr std::uint64_t kFileDoorByte = kFileUseByte + 1;
// Machines queued at the door each hold it a moment, or half a second while one waits on a killed
// machine or finds a replaced lock file.
constexpr int kDoorWaitMs = 5000;

// A file lock in the order of files is waited for long (its holder is a short transaction that waits
// on nobody who waits on us); one out of that order only briefly, then the operation fails as busy.
constexpr int kOrderedWaitMs = 120000;

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// For the connections of createFolder, which only add tables.
int plainBusyHandler(void*, int count) {
    if (count * 10 > kOrderedWaitMs) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 1;
}

} // namespace

QString databaseFileName(Folder kind) {
    switch (kind) {
    case Folder::Data:
        return QStringLiteral("pasado.db");
    case Folder::Year:
        return QStringLiteral("year.db");
    case Folder::Local:
        return QStringLiteral("local.db");
    }
    return {};
}

QString lockFileName(Folder kind) {
    QString f = databaseFileName(kind);
    return f.left(f.size() - 2) + QStringLiteral("lck");
}

QString Database::schemaName(Folder kind, int year) {
    switch (kind) {
    case Folder::Data:
        return QStringLiteral("d");
    case Folder::Year:
        return QStringLiteral("y%1").arg(year, 2, 10, QLatin1Char('0'));
    case Folder::Local:
        return QStringLiteral("l");
    }
    return {};
}

int Database::busyHandler(void* self, int count) {
    auto* d = static_cast<Database*>(self);
    if (count == 0) d->busyStartMs_ = nowMs();
    if (nowMs() - d->busyStartMs_ >= d->busyBudgetMs_) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 10 ? 1 : 5));
    return 1;
}

void Database::configure(sqlite3* db, const QString& schema) {
    // Rollback journal, never WAL: the data may sit on a file share. A page cache of up to 16 MB a file,
    // so that a transaction that rewrites a large work table (a year's charged receipts, a report's
    // lines) keeps its pages in memory instead of spilling them to the file before it commits.
    for (const char* p :
         {"journal_mode=DELETE", "synchronous=FULL", "locking_mode=NORMAL", "cache_size=-16384"}) {
        QByteArray s = QStringLiteral("PRAGMA %1.%2").arg(sql::ident(schema), QLatin1String(p)).toUtf8();
        int rc = sqlite3_exec(db, s.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) sql::fail(db, rc, QString::fromUtf8(s));
    }
}

Database::Database(const QString& localFolder) : vfs_(std::make_unique<ShareVfs>()) {
    QString path = QDir(localFolder).filePath(databaseFileName(Folder::Local));
    if (!QFileInfo(localFolder).isDir())
        throw DbError(condition::kBadPath, QStringLiteral("no such folder: ") + localFolder);
    // The main file is the share's logical anchor; this machine's own file is attached under its path.
    int rc = sqlite3_open_v2(ShareVfs::kMainName, &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, vfs_->name());
    if (rc != SQLITE_OK) {
        QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString();
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(sql::conditionOf(rc), path + QStringLiteral(": ") + msg);
    }
    sqlite3_busy_handler(db_, &Database::busyHandler, this);
    defineEngineFunctions(db_);
    busyBudgetMs_ = orderedWaitMs_;
    sqlite3_extended_result_codes(db_, 0);
    try {
        Attached a;
        a.kind = Folder::Local;
        a.schema = schemaName(Folder::Local, 0);
        a.folder = QDir(localFolder).absolutePath();
        a.use = Use::Exclusive; // a machine's own tables are never shared
        takeUse(a, path, QDir(localFolder).filePath(lockFileName(Folder::Local)),
                QStringLiteral("the program folder is in use: ") + localFolder);
        {
            sql::Stmt st(db_, prepare(QStringLiteral("ATTACH DATABASE ? AS ") + sql::ident(a.schema)));
            st.bind(1, QDir(localFolder).absoluteFilePath(databaseFileName(Folder::Local)));
            st.exec();
        }
        clearStatements();
        configure(db_, a.schema);
        a.anyTable = firstTable(a.schema);
        const QString schema = a.schema;
        attached_.emplace(schema, std::move(a));
        removeStaleJournal(attached_.at(schema), path);
    } catch (...) {
        clearStatements();
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

Database::~Database() {
    try {
        if (txDepth_ > 0) {
            txDepth_ = 1;
            rollbackTx();
        }
    } catch (...) {
    }
    for (auto& [schema, a] : attached_)
        closeTables(a);
    clearStatements();
    sqlite3_close(db_);
}

void Database::clearStatements() {
    for (auto* st : statements_)
        sqlite3_finalize(st);
    statements_.clear();
    ++statementEpoch_;
}

sqlite3_stmt* Database::prepare(const QString& sqlText) {
    auto it = statements_.constFind(sqlText);
    if (it != statements_.constEnd()) return *it;
    sqlite3_stmt* st = nullptr;
    QByteArray u = sqlText.toUtf8();
    int rc = sqlite3_prepare_v3(db_, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK) sql::fail(db_, rc, sqlText);
    statements_.insert(sqlText, st);
    return st;
}

void Database::execSql(const QString& sqlText) {
    QByteArray u = sqlText.toUtf8();
    int rc = sqlite3_exec(db_, u.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sql::fail(db_, rc, sqlText);
}

Database::Attached* Database::find(Folder kind, int year) {
    auto it = attached_.find(schemaName(kind, year));
    return it == attached_.end() ? nullptr : &it->second;
}

const Database::Attached* Database::find(Folder kind, int year) const {
    auto it = attached_.find(schemaName(kind, year));
    return it == attached_.end() ? nullptr : &it->second;
}

void Database::attach(Folder kind, const QString& folder, Use use, int year) {
    if (kind == Folder::Local) throw std::logic_error("the program folder is opened with the engine");
    if (kind == Folder::Year && (year < 0 || year > 99)) throw std::logic_error("bad year");
    if (txDepth_ > 0) throw std::logic_error("attach inside a transaction");
    QString abs = QDir(folder).absolutePath();
    if (Attached* a = find(kind, year)) {
        if (a->folder == abs && a->use == use) return;
        detach(kind, year);
    }
    if (!QFileInfo(abs).isDir())
        throw DbError(condition::kBadPath, QStringLiteral("no such folder: ") + folder);
    QString file = QDir(abs).filePath(databaseFileName(kind));
    if (!QFileInfo::exists(file))
        throw DbError(condition::kCannotOpen, QStringLiteral("missing database file: ") + file);

    Attached a;
    a.kind = kind;
    a.year = year;
    a.schema = schemaName(kind, year);
    a.folder = abs;
    a.use = use;
    takeUse(a, file, QDir(abs).filePath(lockFileName(kind)),
            use == Use::Exclusive ? QStringLiteral("another user has the data open: ") + abs
                                  : QStringLiteral("another user holds the data exclusively: ") + abs);

    bool firstShared = std::none_of(attached_.begin(), attached_.end(),
                                    [](const auto& e) { return e.second.kind != Folder::Local; });
    // The share's root: the data folder, which holds the year folders.
    if (firstShared) vfs_->setRoot(ShareVfs::rootOf(abs, kind == Folder::Data));

    clearStatements();
    try {
        sql::Stmt st(db_, prepare(QStringLiteral("ATTACH DATABASE ? AS ") + sql::ident(a.schema)));
        st.bind(1, vfs_->nameFor(file));
        st.exec();
    } catch (...) {
        if (firstShared) vfs_->setRoot({});
        throw;
    }
    try {
        configure(db_, a.schema);
        a.anyTable = firstTable(a.schema);
    } catch (const DbError& e) {
        clearStatements();
        execSql(QStringLiteral("DETACH DATABASE ") + sql::ident(a.schema));
        if (firstShared) vfs_->setRoot({});
        throw DbError(condition::kNotADatabase, e.message());
    }
    QString schema = a.schema;
    attached_.emplace(schema, std::move(a));
    removeStaleJournal(attached_.at(schema), file);
    vfs_->removeStaleSuperJournals();
}

void Database::takeUse(Attached& a, const QString& file, const QString& lockPath, const QString& refused) {
    using Mode = LockFile::Mode;
    const Mode mode = a.use == Use::Exclusive ? Mode::Exclusive : Mode::Shared;
    const int refusal = a.use == Use::Exclusive ? condition::kExclusiveRefused : condition::kSharedRefused;
    a.fileMark = std::make_unique<LockFile>();
    a.fileMark->openPinned(file);
    // One machine at a time goes from its mark on the database file to its use in the lock file.
    // Machines opening together would otherwise find each other marked on the file with nobody yet
    // in the lock file, take that for a replaced lock file and all wait for each other.
    for (const std::int64_t start = nowMs(); !a.fileMark->tryLock(kFileDoorByte, 1, Mode::Exclusive);) {
        if (nowMs() - start >= kDoorWaitMs)
            throw DbError(refusal, QStringLiteral("another user is opening the folder: ") + a.folder);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    struct Door {
        LockFile& file;
        ~Door() {
            try {
                file.unlock(kFileDoorByte, 1);
            } catch (const DbError&) {
                // Let go with the file mark, then.
            }
        }
    } door{*a.fileMark};
    if (!a.fileMark->tryLock(kFileUseByte, 1, mode)) throw DbError(refusal, refused);
    // The lock file must be the one the folder's other users hold their locks in. One that is gone (a
    // fresh installation ships none) is made again only while nobody else uses the folder; one that
    // nobody holds while others use the folder was put in the place of theirs. Outside the door a
    // machine holds its file mark only together with its use of the lock file, except while its
    // locks go as it is killed: that is waited for briefly.
    a.lock = std::make_unique<LockFile>();
    for (int attempt = 0;; ++attempt) {
        const bool alone = a.fileMark->isFree(kFileUseByte, 1, Mode::Exclusive);
        if (a.lock->openExisting(lockPath)) {
            if (alone || !a.lock->isFree(kUseByte, 1, Mode::Exclusive)) break;
        } else if (alone) {
            a.lock->open(lockPath);
            break;
        }
        a.lock->close();
        if (attempt == 50)
            throw DbError(refusal,
                          QStringLiteral("the lock file %1 is not the one the other users of the folder hold "
                                         "(removed or replaced); every user leaves the program, then it "
                                         "opens again")
                              .arg(lockPath));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!a.lock->tryLock(kUseByte, 1, mode)) throw DbError(refusal, refused);
    // Removed or replaced between its opening and the lock: the lock would bind nobody.
    if (!a.lock->isInPlace())
        throw DbError(refusal, QStringLiteral("the lock file %1 was removed or replaced").arg(lockPath));
}

QString Database::firstTable(const QString& schema) {
    // Reading the file recovers a transaction a killed writer left in it.
    sql::Stmt probe(db_, prepare(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' "
                                                "AND name NOT LIKE 'sqlite%' ORDER BY rowid LIMIT 1")
                                     .arg(sql::ident(schema))));
    return probe.step() ? probe.text(0) : QString();
}

void Database::removeStaleJournal(Attached& a, const QString& file) {
    QString journal = file + QStringLiteral("-journal");
    if (a.anyTable.isEmpty() || !QFileInfo::exists(journal)) return;
    // Opening the file rolled back a hot journal. One still there is left over: one never synced
    // (its transaction wrote nothing into the file), or one whose transaction committed. It is removed
    // only under the file's write lock, so no writer can be using it.
    busyBudgetMs_ = 0;
    execSql(QStringLiteral("BEGIN"));
    try {
        execSql(
            QStringLiteral("DELETE FROM %1.%2 WHERE 0").arg(sql::ident(a.schema), sql::ident(a.anyTable)));
        QFile::remove(journal);
    } catch (const DbError&) {
        // Another machine is writing the file: the journal may be its own.
    }
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    busyBudgetMs_ = orderedWaitMs_;
}

void Database::closeTables(Attached& a) {
    for (auto& [name, t] : a.tables) {
        t->unlockAll();
        t->close();
    }
    a.tables.clear();
}

void Database::detach(Folder kind, int year) {
    if (kind == Folder::Local) throw std::logic_error("the program folder stays open");
    if (txDepth_ > 0) throw std::logic_error("detach inside a transaction");
    Attached* a = find(kind, year);
    if (!a) return;
    closeTables(*a);
    clearStatements();
    execSql(QStringLiteral("DETACH DATABASE ") + sql::ident(a->schema));
    attached_.erase(a->schema); // closing the lock file drops the use of the folder
    if (std::none_of(attached_.begin(), attached_.end(),
                     [](const auto& e) { return e.second.kind != Folder::Local; }))
        vfs_->setRoot({});
}

void Database::detachAll() {
    std::vector<std::pair<Folder, int>> list;
    for (auto& [schema, a] : attached_)
        if (a.kind != Folder::Local) list.emplace_back(a.kind, a.year);
    for (auto [k, y] : list)
        detach(k, y);
}

qint64 Database::fileVersion(Folder kind, int year) {
    const Attached* a = find(kind, kind == Folder::Year ? year : 0);
    if (!a) throw DbError(condition::kCannotOpen, QStringLiteral("folder not open"));
    sql::Stmt st(db_, prepare(QStringLiteral("PRAGMA %1.data_version").arg(sql::ident(a->schema))));
    st.step();
    return st.int64(0);
}

bool Database::isAttached(Folder kind, int year) const {
    return find(kind, year) != nullptr;
}

Use Database::useOf(Folder kind, int year) const {
    const Attached* a = find(kind, year);
    if (!a) throw DbError(condition::kCannotOpen, QStringLiteral("folder not open"));
    return a->use;
}

QString Database::folderOf(Folder kind, int year) const {
    const Attached* a = find(kind, year);
    return a ? a->folder : QString();
}

LockFile& Database::lockFileOf(Folder kind, int year) {
    Attached* a = find(kind, year);
    if (!a) throw DbError(condition::kCannotOpen, QStringLiteral("folder not open"));
    return *a->lock;
}

LockFile& Database::lockFileToTake(Folder kind, int year) {
    LockFile& f = lockFileOf(kind, year);
    // A lock in a lock file that is no longer the one on the share binds no machine that comes after.
    if (!f.isInPlace())
        throw DbError(condition::kIoError,
                      QStringLiteral("the lock file of %1 was removed or replaced; every user leaves the "
                                     "program, then it opens again")
                          .arg(folderOf(kind, year)));
    return f;
}

std::shared_ptr<Table> Database::table(const TableDef& def, int year) {
    int y = def.folder() == Folder::Year ? year : 0;
    Attached* a = find(def.folder(), y);
    if (!a) {
        throw DbError(condition::kCannotOpen, QStringLiteral("%1: its folder is not open").arg(def.name()));
    }
    auto it = a->tables.find(def.name());
    if (it != a->tables.end()) return it->second;
    // The lookup reads the file: inside a transaction its write lock comes first (an upgrade from a
    // read would be refused at once instead of waited for).
    if (txDepth_ > 0 && a->kind != Folder::Local) reserve({a});
    sql::Stmt st(db_, prepare(QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type='table' AND name=?")
                                  .arg(sql::ident(a->schema))));
    st.bind(1, def.name());
    if (!st.step())
        throw DbError(condition::kCannotOpen,
                      QStringLiteral("%1 is missing from %2").arg(def.name(), a->folder));
    auto t = std::make_shared<Table>(*this, def, a->schema, def.folder(), y);
    a->tables.emplace(def.name(), t);
    return t;
}

void Database::createTables(Folder kind, int year, const std::vector<const TableDef*>& tables) {
    Attached* a = find(kind, kind == Folder::Year ? year : 0);
    if (!a) throw DbError(condition::kCannotOpen, QStringLiteral("folder not open"));
    Transaction tx(*this);
    for (const TableDef* def : tables) {
        // Making a table writes its file as a row would: the same files in one transaction.
        noteWrite(a->kind, def->name());
        if (a->kind != Folder::Local) reserve({a});
        execSql(createTableSql(*def, a->schema));
        for (const QString& ix : createIndexSql(*def, a->schema))
            execSql(ix);
    }
    tx.commit();
}

void Database::createFolder(const QString& folder, Folder kind, const std::vector<const TableDef*>& tables) {
    if (!QFileInfo(folder).isDir())
        throw DbError(condition::kBadPath, QStringLiteral("no such folder: ") + folder);
    QString path = QDir(folder).filePath(databaseFileName(kind));
    sqlite3* db = nullptr;
    // An existing file is opened under its shared name, so that a transaction a killed writer left in it
    // is recovered as every machine would.
    ShareVfs* vfs =
        kind == Folder::Local ? nullptr : &ShareVfs::forRoot(ShareVfs::rootOf(folder, kind == Folder::Data));
    QString name = vfs ? vfs->nameFor(path) : QFileInfo(path).absoluteFilePath();
    int rc = sqlite3_open_v2(name.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             vfs ? vfs->name() : nullptr);
    auto guard = std::unique_ptr<sqlite3, int (*)(sqlite3*)>(db, sqlite3_close);
    if (rc != SQLITE_OK) sql::fail(db, rc, path);
    sqlite3_busy_handler(db, plainBusyHandler, nullptr);
    configure(db, QStringLiteral("main"));
    auto exec = [&](const QString& s) {
        QByteArray u = s.toUtf8();
        int r = sqlite3_exec(db, u.constData(), nullptr, nullptr, nullptr);
        if (r != SQLITE_OK) sql::fail(db, r, s);
    };
    exec(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const TableDef* def : tables) {
            exec(createTableSql(*def, QStringLiteral("main")));
            for (const QString& ix : createIndexSql(*def, QStringLiteral("main")))
                exec(ix);
        }
        exec(QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

Transaction Database::transaction() {
    return Transaction(*this);
}

void Database::beginRead() {
    if (readers_++ > 0 || txDepth_ > 0) return; // inside a transaction its reads are one state already
    execSql(QStringLiteral("BEGIN"));
    readBegun_ = true;
}

void Database::endRead() {
    if (readers_ <= 0) throw std::logic_error("end of a read that did not begin");
    if (--readers_ > 0 || !readBegun_) return;
    readBegun_ = false;
    if (!sqlite3_get_autocommit(db_)) execSql(QStringLiteral("COMMIT"));
    for (auto& [schema, a] : attached_)
        for (auto& [name, t] : a.tables)
            t->touch();
}

void Database::beginTx() {
    if (readBegun_) throw std::logic_error("a write inside a read transaction");
    if (txDepth_ == 0) {
        // Deferred: no file is locked until the transaction touches it (enter()).
        execSql(QStringLiteral("BEGIN"));
        reserved_.clear();
        reservedMaxKey_ = -1;
        wroteOwn_ = wroteShared_ = false;
    } else {
        execSql(QStringLiteral("SAVEPOINT sp%1").arg(txDepth_));
    }
    ++txDepth_;
}

void Database::endTx() {
    txDepth_ = 0;
    reserved_.clear();
    reservedMaxKey_ = -1;
    busyBudgetMs_ = orderedWaitMs_;
    for (auto& [schema, a] : attached_)
        for (auto& [name, t] : a.tables)
            t->touch();
}

void Database::commitTx() {
    if (txDepth_ <= 0) throw std::logic_error("commit without a transaction");
    if (txDepth_ > 1) {
        execSql(QStringLiteral("RELEASE sp%1").arg(txDepth_ - 1));
        --txDepth_;
        return;
    }
    busyBudgetMs_ = orderedWaitMs_;
    try {
        execSql(QStringLiteral("COMMIT"));
    } catch (...) {
        // A refused commit (a reader kept the file too long, the disk failed) leaves nothing half done
        // and no transaction behind that a later write would silently join.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        endTx();
        throw;
    }
    txDepth_ = 0;
    reserved_.clear();
    reservedMaxKey_ = -1;
}

void Database::rollbackTx() {
    if (txDepth_ <= 0) throw std::logic_error("rollback without a transaction");
    if (sqlite3_get_autocommit(db_)) {
        // SQLite already undid the whole transaction (after an I/O error or a full disk).
        endTx();
        return;
    }
    --txDepth_;
    // Rows read ahead by cursors may show what is being undone.
    for (auto& [schema, a] : attached_)
        for (auto& [name, t] : a.tables)
            t->touch();
    if (txDepth_ == 0) {
        try {
            execSql(QStringLiteral("ROLLBACK"));
        } catch (...) {
            endTx();
            throw;
        }
        endTx();
    } else {
        execSql(QStringLiteral("ROLLBACK TO sp%1").arg(txDepth_));
        execSql(QStringLiteral("RELEASE sp%1").arg(txDepth_));
    }
}

void Database::rollbackAll() {
    if (txDepth_ == 0) return;
    txDepth_ = 1;
    rollbackTx();
}

int Database::fileKey(const Attached& a) {
    return a.kind == Folder::Data ? 0 : 1 + a.year;
}

void Database::noteWrite(Folder kind, const QString& table) {
    const bool own = kind == Folder::Local;
    if (own ? wroteShared_ : wroteOwn_)
        throw std::logic_error("one transaction writes " + table.toStdString() +
                               (own ? " of this machine's own file after a shared file"
                                    : " of a shared file after this machine's own file"));
    (own ? wroteOwn_ : wroteShared_) = true;
}

void Database::enter(const Table& t, bool write) {
    if (txDepth_ == 0) return;
    const bool own = t.folderKind() == Folder::Local;
    if (write) noteWrite(t.folderKind(), t.def().name());
    if (own) return;
    const QString& schema = t.schemaName();
    if (reserved_.count(schema)) return;
    std::vector<Attached*> files;
    if (Attached* a = find(t.folderKind(), t.year())) files.push_back(a);
    // The files this instance holds locks in are about to be written too: take them now, in order,
    // rather than out of order later.
    for (auto& [s, a] : attached_)
        if (a.kind != Folder::Local && !reserved_.count(s))
            for (auto& [name, tab] : a.tables)
                if (tab->holdsAny()) {
                    files.push_back(&a);
                    break;
                }
    reserve(std::move(files));
}

void Database::reserve(std::vector<Attached*> files) {
    std::sort(files.begin(), files.end(),
              [](const Attached* x, const Attached* y) { return fileKey(*x) < fileKey(*y); });
    files.erase(std::unique(files.begin(), files.end()), files.end());
    for (Attached* a : files) {
        if (reserved_.count(a->schema) || a->anyTable.isEmpty()) continue;
        const int key = fileKey(*a);
        busyBudgetMs_ = key > reservedMaxKey_ ? orderedWaitMs_ : unorderedWaitMs_;
        try {
            // A write that changes nothing takes the file's write lock for the rest of the transaction.
            execSql(QStringLiteral("DELETE FROM %1.%2 WHERE 0")
                        .arg(sql::ident(a->schema), sql::ident(a->anyTable)));
        } catch (const DbError& e) {
            busyBudgetMs_ = orderedWaitMs_;
            if (e.condition() == condition::kFileBusy)
                throw DbError(condition::kFileBusy,
                              QStringLiteral("another user is writing %1; try again").arg(a->folder));
            throw;
        }
        busyBudgetMs_ = orderedWaitMs_;
        reserved_.insert(a->schema);
        reservedMaxKey_ = std::max(reservedMaxKey_, key);
    }
}

void Database::waitStep() {
    if (waitStep_)
        waitStep_();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

int lockOrderKey(const Table& t) {
    return t.def().lockRank() * 100 + t.year();
}

int Database::highestHeldKey(const Table* except) const {
    int key = -1;
    for (const auto& [schema, a] : attached_)
        for (const auto& [name, t] : a.tables)
            if (t.get() != except && t->holdsAny()) key = std::max(key, lockOrderKey(*t));
    return key;
}

bool Database::lockAll(std::vector<LockRequest> requests, Wait wait) {
    std::sort(requests.begin(), requests.end(), [](const LockRequest& a, const LockRequest& b) {
        if (lockOrderKey(*a.table) != lockOrderKey(*b.table))
            return lockOrderKey(*a.table) < lockOrderKey(*b.table);
        return a.recno < b.recno; // the whole table before its records
    });
    std::vector<LockRequest> taken;
    for (const auto& r : requests) {
        bool had = r.recno == 0 ? r.table->holdsTable() : r.table->holdsRecord(r.recno);
        bool ok = r.recno == 0 ? r.table->lockTable(wait) : r.table->lockRecord(r.recno, wait);
        if (!ok) {
            for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
                if (it->recno == 0)
                    it->table->unlockTable();
                else
                    it->table->unlockRecord(it->recno);
            }
            return false;
        }
        if (!had) taken.push_back(r);
    }
    return true;
}

void Database::releaseAllLocks() {
    for (auto& [schema, a] : attached_)
        for (auto& [name, t] : a.tables)
            t->unlockAll();
}

Transaction::Transaction(Database& db) : db_(&db) {
    db_->beginTx();
    depth_ = db_->txDepth();
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_->rollbackTx();
        } catch (...) {
        }
    }
}

void Transaction::commit() {
    if (done_) throw std::logic_error("transaction already ended");
    try {
        db_->commitTx();
    } catch (...) {
        // A refused outer commit was rolled back whole; a refused savepoint is still ours to undo.
        done_ = db_->txDepth() < depth_;
        throw;
    }
    done_ = true;
}

void Transaction::rollback() {
    if (done_) return;
    done_ = true;
    db_->rollbackTx();
}

} // namespace mrv::db
