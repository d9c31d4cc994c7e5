/*
 * Attaches the database folders and opens the session's cursors for a menu entry, and takes them
 * down again. opendata comes first, since it creates the engine that usedata and openYear demand.
 * A year's tables live in their own folder, which is attached for one chosen year at a time. The
 * engine, the cursors and the chosen year are all kept in the session, so these functions hold no
 * state themselves.
 */
#include "core/workdata.h"

#include "core/paths.h"
#include "core/session.h"
#include "core/version.h"
#include "core/yearrow.h"
#include "data/address.h"
#include "data/back_pd.h"
#include "data/boko.h"
#include "data/bokoso.h"
#include "data/da.h"
#include "data/group.h"
#include "data/kaddress.h"
#include "data/kgroup.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/login.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/master3.h"
#include "data/namebu.h"
#include "data/namepas.h"
#include "data/open_pd.h"
#include "data/prtemp1.h"
#include "data/ran.h"
#include "data/sinka.h"
#include "data/sub.h"
#include "data/subsum.h"
#include "data/tables.h"
#include "data/tpd11tmp.h"
#include "data/tpd12tmp.h"
#include "data/tpd1tmp.h"
#include "data/tpd31tmp.h"
#include "data/tpd32tmp.h"
#include "data/tpd3tmp.h"
#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/database.h"
#include "db/error.h"
#include "db/scopedlock.h"

namespace mrv {

namespace {

// Throws while the session has no engine. unusedata does not come through here, so it also works
// before any data was opened.
db::Database& engine() {
    db::Database* db = session().database();
    if (!db) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    return *db;
}

// Attaches only when needed, since unusedata leaves the data folder attached and usedata may run
// after it.
void attachDataFolder(db::Database& db) {
    if (!db.isAttached(db::Folder::Data)) db.attach(db::Folder::Data, session().pathdata, db::Use::Shared);
}

// The year cursors go before their folder is detached: a cursor on a detached folder is dead.
void closeYear(db::Database& db) {
    // Closing a name that is not open does nothing, so the whole list can be run through.
    WorkingSet& work = session().work();
    for (const db::TableDef* t : data::yearFolderTables())
        work.close(t->name());
    // Tries every year instead of relying on y_sele, so no earlier year stays attached.
    for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy)
        if (db.isAttached(db::Folder::Year, yy)) db.detach(db::Folder::Year, yy);
}

} // namespace

void opendata() {
    Session& s = session();
    // Cursors go before detachAll for the same reason as in closeYear. An engine that already
    // exists is kept and only its folders are attached anew.
    s.work().closeAll();
    if (!s.database()) s.setDatabase(std::make_unique<db::Database>(s.programFolder));
    db::Database& db = *s.database();
    db.releaseAllLocks();
    db.detachAll();
    db.attach(db::Folder::Data, s.pathdata, db::Use::Shared);
    // Each shared table once, so that one that cannot be opened is reported now.
    for (const db::TableDef* t :
         {&data::open_pd(), &data::back_pd(), &data::kaddress(), &data::kgroup(), &data::login(),
          &data::ran(), &data::sinka(), &data::typd1(), &data::typd11(), &data::typd3(), &data::typd31()})
        db.table(*t);
}

void usedata() {
    Session& s = session();
    db::Database& db = engine();
    attachDataFolder(db);
    WorkingSet& work = s.work();
    for (const db::TableDef* t :
         {&data::kaddress(), &data::kgroup(), &data::prtemp1(), &data::login(), &data::ran(), &data::typd1(),
          &data::typd11(), &data::typd3(), &data::typd31(), &data::tpd1tmp(), &data::tpd11tmp(),
          &data::tpd12tmp(), &data::tpd3tmp(), &data::tpd31tmp(), &data::tpd32tmp(), &data::sinka(),
          &data::subsum(), &data::da()})
        work.open(*t);
    // This machine's user. A number that names no row leaves login at its end: nobody's in-use
    // mark is then touched in this machine's name.
    db::Cursor& login = work[QStringLiteral("login")];
    login.setOrder(QStringLiteral("loginnd"));
    login.go(s.f_mysystem.userRecno());
    db.releaseAllLocks();
    s.newBackground();
}

void openYear(const QString& yy) {
    Session& s = session();
    db::Database& db = engine();
    attachDataFolder(db);
    const int year = yy.toInt();
    // Runs even when the same year is chosen again, so its folder is never attached twice.
    closeYear(db);
    db.attach(db::Folder::Year, yearFolderPath(s.pathdata, yy), db::Use::Shared, year);

    WorkingSet& work = s.work();
    db::Cursor& address = work.open(data::address(), year);
    if (address.top()) {
        // Under the row's lock, so that two machines opening a new year at once initialise it once.
        const db::RowLock lock(address, db::Wait::Forever);
        // The value is read after the lock is taken: the second machine waits, then finds its year
        // already set and skips the initialisation. Read before the lock, both could pass the
        // test.
        if (address.curValue(QStringLiteral("y_select")).toText() != yy) initYearRow(address, year);
    }
    for (const db::TableDef* t :
         {&data::group(), &data::master1(), &data::master2(), &data::namebu(), &data::typd12(),
          &data::typd32(), &data::sub(), &data::lisub(), &data::lichkout(), &data::bokoso(), &data::boko(),
          &data::master3(), &data::namepas()})
        work.open(*t, year);
    work[QStringLiteral("boko")].setOrder(QStringLiteral("bokond1"));

    // Set last: if a table fails to open and throws, y_sele and the caption keep their earlier
    // values.
    s.y_sele = yy;
    s.setCaption(yearCaption(yy));
}

void unusedata() {
    Session& s = session();
    s.setCaption(programCaption());
    if (db::Database* db = s.database()) {
        db->releaseAllLocks();
        // Every cursor is closed here, so closeYear has only the folder left to detach.
        s.work().closeAll();
        closeYear(*db);
    } else {
        s.work().closeAll();
    }
    s.newBackground();
}

} // namespace mrv
