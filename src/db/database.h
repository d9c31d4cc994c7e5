#pragma once
// One engine instance: an SQLite connection with this machine's program folder, the data folder and
// year folders attached, their lock files, the statement cache and transactions.
// Two instances (in two processes, or in one) behave as two machines sharing the folders.
//
// Transactions that write several files commit atomically through SQLite's super-journal, which lies
// in the data folder under names every machine resolves alike (see sharevfs.h), so whichever machine
// opens the files first after a crash undoes a half-done commit. A transaction writes either this
// machine's own file or the shared files, never both: no other machine can see the own file's
// journal, so a super-journal that spans it could be taken away (or never found, before the data
// folder is known) while that journal is still hot, and the own file would keep half a commit. A transaction
// takes SQLite's write lock only on the files it touches, at the first touch, and in one order of files:
// writers on different folders never wait on each other, and two that touch the same files cannot wait on
// each other for ever.

#include "db/codec.h"
#include "db/lockfile.h"
#include "db/schema.h"
#include "db/sharevfs.h"

#include <QHash>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace mrv::db {

class Table;
class Transaction;

enum class Use { Shared, Exclusive };
// Lock attempts: Default follows the instance's setting (waiting unless switched to fail at once).
enum class Wait { Default, Forever, FailAtOnce };

// Where a table stands in the one order of lock taking: by lock rank, and one table of several year
// folders by its year.
int lockOrderKey(const Table& t);

// The database file of each kind of folder, and its lock file.
QString databaseFileName(Folder kind);
QString lockFileName(Folder kind);

class Database {
public:
    // Opens (creating when absent) the program folder's file, for this instance alone.
    explicit Database(const QString& localFolder);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates an empty database file for a folder with the given tables and their tags; an existing
    // file gets the tables it lacks. Used by the setup tool and by tests.
    static void createFolder(const QString& folder, Folder kind, const std::vector<const TableDef*>& tables);
    // Adds the tables (and tags) the attached folder lacks.
    void createTables(Folder kind, int year, const std::vector<const TableDef*>& tables);

    // Shared use fails at once with condition 2005 while another instance holds the folder exclusively;
    // exclusive use fails at once with 1705 while any other instance has it open.
    void attach(Folder kind, const QString& folder, Use use, int year = 0);
    void detach(Folder kind, int year = 0);
    // Data and year folders; the program folder stays.
    void detachAll();
    bool isAttached(Folder kind, int year = 0) const;
    Use useOf(Folder kind, int year = 0) const;
    QString folderOf(Folder kind, int year = 0) const;

    // The table of an attached folder (year folders by their two-digit year). Throws DbError 52 when
    // the folder is not attached or its file lacks the table.
    std::shared_ptr<Table> table(const TableDef& def, int year = 0);

    // Writes until commit() belong together; nested transactions join the outer one.
    Transaction transaction();
    // Reads that see one state of the attached files (see ReadTransaction); while one is open no
    // transaction may begin.
    void beginRead();
    void endRead();
    bool reading() const { return readers_ > 0; }
    bool inTransaction() const { return txDepth_ > 0; }
    int txDepth() const { return txDepth_; }
    // A number that moves whenever another instance (another machine) commits a change to the
    // folder's file; this instance's own changes are seen in its tables' generations.
    qint64 fileVersion(Folder kind, int year = 0);
    // Whether the open transaction holds SQLite's write lock on a shared folder's file (after its
    // first touch of one). Record and table locks are then no longer waited for: a machine that holds
    // such a lock may be waiting for this file.
    bool holdsFileLocks() const { return !reserved_.empty(); }
    // Undoes whatever transaction is open, however deeply nested (an abandoned operation).
    void rollbackAll();

    // Lock attempts of this instance: wait (retrying until granted) or fail at once.
    void setWaitForLocks(bool wait) { waitForLocks_ = wait; }
    bool waitsForLocks() const { return waitForLocks_; }
    // How long a file another machine is reading or writing is waited for before the statement fails
    // as busy (condition 1585). A commit waits for readers to finish with the file.
    void setFileLockWait(int orderedMs, int unorderedMs) {
        orderedWaitMs_ = orderedMs;
        unorderedWaitMs_ = unorderedMs;
        busyBudgetMs_ = orderedMs;
    }
    // Called between attempts while a lock is waited for (the core keeps the window painted there).
    void setWaitStep(std::function<void()> step) { waitStep_ = std::move(step); }

    struct LockRequest {
        Table* table;
        qint64 recno; // 0 = the whole table
    };
    // Takes several locks in the engine's one order (lock rank, then record), so that two instances
    // can never wait on each other for ever. Under fail-at-once, a refused lock releases what this
    // call took and returns false.
    bool lockAll(std::vector<LockRequest> requests, Wait wait = Wait::Default);
    // Every record and table lock of this instance (the use of the folders stays).
    void releaseAllLocks();

    TextOverflow textOverflow() const { return overflow_; }
    void setTextOverflow(TextOverflow o) { overflow_ = o; }

    // Internal to the engine.
    sqlite3* handle() const { return db_; }
    // Called before a table's statements run: inside a transaction, the first touch of a shared
    // folder's file takes its write lock (and those of the files this instance holds record or table
    // locks in), in the one order of files. A write to the own file in a transaction that wrote a
    // shared one, or the other way round, is a caller's fault (std::logic_error).
    void enter(const Table& t, bool write);
    sqlite3_stmt* prepare(const QString& sql);
    // Moves whenever the prepared statements are let go (an attach or detach): a statement kept
    // outside the cache is prepared again then.
    quint64 statementEpoch() const { return statementEpoch_; }
    void execSql(const QString& sql);
    bool waitFor(Wait w) const { return w == Wait::Forever || (w == Wait::Default && waitForLocks_); }
    void waitStep();
    LockFile& lockFileOf(Folder kind, int year);
    // The lock file to take a new lock in; throws DbError 1002 when it is no longer the one in its
    // folder (removed or replaced while this instance had it open).
    LockFile& lockFileToTake(Folder kind, int year);
    // The highest lock order key of a table (other than `except`) on which this instance holds a
    // lock; -1 if none. See lockOrderKey().
    int highestHeldKey(const Table* except) const;
    void beginTx();
    void commitTx();
    void rollbackTx();

private:
    struct Attached {
        Folder kind;
        int year = 0;
        QString schema;
        QString folder;
        Use use = Use::Shared;
        // Declared in this order so that the file mark goes first: a machine never holds it without
        // its use of the lock file, but while it opens (see takeUse).
        std::unique_ptr<LockFile> lock;
        std::unique_ptr<LockFile> fileMark; // the use, marked on the database file
        std::map<QString, std::shared_ptr<Table>> tables;
        QString anyTable; // a table of the file, to take the file's write lock by
    };
    // The place of a folder's file in the order in which write locks on files are taken.
    static int fileKey(const Attached& a);
    void reserve(std::vector<Attached*> files);
    // Inside a transaction: a write to `kind`'s file; refuses one that would mix this machine's own
    // file with the shared files (std::logic_error).
    void noteWrite(Folder kind, const QString& table);
    // The use of a folder, in the mode of a.use: marked on its database file, then in its lock file,
    // which is made only while nobody else uses the folder; one machine at a time. Throws DbError
    // 1705 or 2005.
    void takeUse(Attached& a, const QString& file, const QString& lockPath, const QString& refused);
    // The first table of an attached file (empty: none); reading it recovers the file.
    QString firstTable(const QString& schema);
    void removeStaleJournal(Attached& a, const QString& file);
    static int busyHandler(void* self, int count);
    void endTx();
    static QString schemaName(Folder kind, int year);
    Attached* find(Folder kind, int year);
    const Attached* find(Folder kind, int year) const;
    void closeTables(Attached& a);
    void clearStatements();
    static void configure(sqlite3* db, const QString& schema);

    std::unique_ptr<ShareVfs> vfs_;
    sqlite3* db_ = nullptr;
    std::map<QString, Attached> attached_; // by schema name
    std::set<QString> reserved_;           // shared files the open transaction holds the write lock of
    // What the open transaction has written: this machine's own file, the shared files.
    bool wroteOwn_ = false;
    bool wroteShared_ = false;
    int reservedMaxKey_ = -1;
    // How long SQLite's file locks are waited for: long when the wait is in the order of files (the
    // holder then waits on nobody who waits on us), short otherwise.
    int busyBudgetMs_ = 0;
    int orderedWaitMs_ = 120000;
    int unorderedWaitMs_ = 2000;
    std::int64_t busyStartMs_ = 0;
    QHash<QString, sqlite3_stmt*> statements_;
    quint64 statementEpoch_ = 0;
    int txDepth_ = 0;
    int readers_ = 0;
    bool readBegun_ = false; // the read transaction is SQLite's own (no write transaction was open)
    bool waitForLocks_ = true;
    std::function<void()> waitStep_;
    TextOverflow overflow_ = TextOverflow::Cut;
};

// A read of several tables that sees one state of their files: SQLite's read transaction, which takes
// no record or table lock and no file's write lock. Another machine's writer waits at its commit only
// until the read ends, and a reader never waits on a writer's locks, so a long report over many year
// folders can take one per folder without ever blocking a save for longer than that folder's read.
// Nothing may be written while it is open (a transaction begun meanwhile is a programming fault).
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db) : db_(&db) { db.beginRead(); }
    ~ReadTransaction() { db_->endRead(); }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database* db_;
};

// Rolls back unless committed. Nested ones commit or roll back to their savepoint.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(Transaction&& o) noexcept : db_(o.db_), done_(o.done_), depth_(o.depth_) { o.done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    void rollback();

private:
    Database* db_;
    bool done_ = false;
    int depth_ = 0;
};

} // namespace mrv::db
