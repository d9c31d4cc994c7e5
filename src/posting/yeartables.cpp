#include "posting/yeartables.h"

#include "core/chkbi.h"
#include "core/session.h"
#include "core/slots.h"
#include "data/boko.h"
#include "data/lichkout.h"
#include "data/lisub.h"
#include "data/master1.h"
#include "data/master2.h"
#include "data/sub.h"
#include "data/typd12.h"
#include "data/typd3.h"
#include "data/typd31.h"
#include "data/typd32.h"
#include "db/cursor.h"
#include "db/database.h"

namespace mrv::posting {

YearTables YearTables::ofSession() {
    Session& s = session();
    db::Database& db = *s.database();
    YearTables t;
    t.yy = s.y_sele.toInt();
    t.master1 = db.table(data::master1(), t.yy);
    t.master2 = db.table(data::master2(), t.yy);
    t.lichkout = db.table(data::lichkout(), t.yy);
    t.sub = db.table(data::sub(), t.yy);
    t.lisub = db.table(data::lisub(), t.yy);
    t.typd12 = db.table(data::typd12(), t.yy);
    t.typd3 = db.table(data::typd3());
    t.typd31 = db.table(data::typd31());
    t.typd32 = db.table(data::typd32(), t.yy);
    t.boko = db.table(data::boko(), t.yy);
    return t;
}

db::LockSet YearTables::lock(bool catalogue) const {
    std::vector<db::Database::LockRequest> tables = {
        {master1.get(), 0}, {master2.get(), 0}, {lichkout.get(), 0}, {sub.get(), 0},
        {lisub.get(), 0},   {typd12.get(), 0},  {typd32.get(), 0},   {boko.get(), 0}};
    if (catalogue) tables.insert(tables.end(), {{typd3.get(), 0}, {typd31.get(), 0}});
    // The engine takes them in its one order, whatever the order named here.
    return db::LockSet(master1->database(), tables, db::Wait::Forever);
}

void finishCaseWrite(db::Transaction& tx, db::LockSet& locks, const Message& done) {
    Session& s = session();
    db::Cursor& m1 = s.work()[QStringLiteral("master1")];
    const QString fingerprint = storedCaseFingerprint(m1);
    tx.commit();
    locks.unlock();
    s.dta(slot::kFingerprint) = fingerprint;
    m1.refresh();
    s.work()[QStringLiteral("master2")].refresh();
    s.message(done);
}

std::vector<CaseLine> caseLines(db::Table& master2, qint64 caseId, int vatMode) {
    db::Cursor c(master2.database().table(master2.def(), master2.year()));
    c.setFilter(db::Filter::eq(QStringLiteral("idno"), caseId) &&
                db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    const bool vatInside = vatMode == 1;
    c.setFields({QStringLiteral("codeown"), QStringLiteral("order"), QStringLiteral("raykan"),
                 QStringLiteral("unit"), QStringLiteral("unitout"), QStringLiteral("nameunit"),
                 vatInside ? QStringLiteral("perunit7") : QStringLiteral("perunit"),
                 vatInside ? QStringLiteral("tsum7") : QStringLiteral("tsum"), QStringLiteral("y_sub")});
    const std::vector<int>& f = c.fieldsRead(); // in the order named above
    std::vector<CaseLine> out;
    for (bool ok = c.top(); ok; ok = c.next()) {
        CaseLine l;
        l.recno = c.recno();
        l.codeown = c.value(f[0]).toText();
        l.order = c.value(f[1]).toNumber().toInt64();
        l.raykan = c.value(f[2]).toText();
        l.unit = c.value(f[3]).toNumber();
        l.unitout = c.value(f[4]).toNumber();
        l.nameunit = c.value(f[5]).toText();
        l.perunit = c.value(f[6]).toNumber();
        l.amount = c.value(f[7]).toNumber();
        l.y_sub = c.value(f[8]).toText();
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace mrv::posting
