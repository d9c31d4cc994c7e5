/*
 * Opens the tables of the session's year, locks them as one set, and reads a case's lines from
 * master2. ofSession must come first, since lock and caseLines work on the tables it opened.
 * Posting and withdrawal differ only in the flag that adds the two catalogue tables to the set.
 */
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
#include "db/rowreader.h"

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
    // typd3 and typd31 are opened without a year: they are shared by all years, so a lock on them
    // also holds up work in another year.
    t.typd3 = db.table(data::typd3());
    t.typd31 = db.table(data::typd31());
    t.typd32 = db.table(data::typd32(), t.yy);
    t.boko = db.table(data::boko(), t.yy);
    return t;
}

// The requests carry bare pointers; the tables stay owned by this struct, so keep it alive as long
// as the lock set. Eight tables are locked, or ten with the catalogue.
db::LockSet YearTables::lock(bool catalogue) const {
    std::vector<db::Database::LockRequest> tables = {
        {master1.get(), 0}, {master2.get(), 0}, {lichkout.get(), 0}, {sub.get(), 0},
        {lisub.get(), 0},   {typd12.get(), 0},  {typd32.get(), 0},   {boko.get(), 0}};
    if (catalogue) tables.insert(tables.end(), {{typd3.get(), 0}, {typd31.get(), 0}});
    // The engine takes them in its one order, whatever the order named here.
    return db::LockSet(master1->database(), tables, db::Wait::Forever);
}

// Lines marked deleted are left out, while lines with order 0 are included, so callers must tell
// them apart. A case without lines gives an empty vector.
std::vector<CaseLine> caseLines(db::Table& master2, qint64 caseId, int vatMode) {
    const bool vatInside = vatMode == 1;
    // Walked forward in one statement: a receipt of thousands of lines is read, and sorted, once.
    db::RowReader r(master2,
                    {QStringLiteral("codeown"), QStringLiteral("order"), QStringLiteral("raykan"),
                     QStringLiteral("unit"), QStringLiteral("unitout"), QStringLiteral("nameunit"),
                     vatInside ? QStringLiteral("perunit7") : QStringLiteral("perunit"),
                     vatInside ? QStringLiteral("tsum7") : QStringLiteral("tsum"), QStringLiteral("y_sub")},
                    db::Filter::eq(QStringLiteral("idno"), caseId) &&
                        db::Filter::ne(QStringLiteral("del"), QStringLiteral("*")));
    std::vector<CaseLine> out;
    while (r.next()) {
        CaseLine l;
        l.recno = r.recno();
        // The indexes follow the field list given to the reader; a field inserted there shifts
        // every number after it. Places 6 and 7 already hold the columns of the chosen VAT view.
        l.codeown = r.value(0).toText();
        l.order = r.number(1).toInt64();
        l.raykan = r.value(2).toText();
        l.unit = r.number(3);
        l.unitout = r.number(4);
        l.nameunit = r.value(5).toText();
        l.perunit = r.number(6);
        l.amount = r.number(7);
        l.y_sub = r.value(8).toText();
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace mrv::posting
