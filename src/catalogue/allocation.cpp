/*
 * Adds catalogue rows under the next free code. allocateType and allocateKind each hand a lambda
 * to underBothLocks, which takes the locks, opens the transaction and commits only when the lambda
 * reports Added. Inside the lambda the code is the result of highest plus one, checked against the
 * last number allowed before anything is appended. Reading the highest code outside the locks
 * would let two callers arrive at the same one.
 */
#include "catalogue/allocation.h"

#include "catalogue/codes.h"
#include "catalogue/fixedrows.h"
#include "catalogue/locks.h"
#include "catalogue/lookup.h"
#include "data/tables.h"
#include "db/cursor.h"

#include <functional>

namespace mrv::catalogue {

namespace {

// The highest code of a table in its tag order (deleted rows counted: their codes stay taken).
qint64 highest(db::Database& db, const db::TableDef& def, const QString& tag, const QString& field,
               const db::Filter& scope) {
    db::Cursor c(db.table(def));
    c.setShowDeleted(true);
    c.setOrder(tag);
    c.setFilter(scope);
    // Without a row in scope the answer is 0, so numbering starts at 1. The bottom row holds the
    // highest number because zero-filled codes of one width sort as text in number order.
    return c.bottom() ? codeNumber(c.text(field)) : 0;
}

db::Assignments kindRow(Register r, const QString& type, const QString& kind) {
    const RegisterDef& d = registerDef(r);
    db::Assignments row = {{QStringLiteral("get"), QStringLiteral("#")},
                           {QStringLiteral("get1"), QStringLiteral("#")},
                           {QStringLiteral("bar"), transferCode(r, type, kind)},
                           {d.kindType, type},
                           {QStringLiteral("chanit"), kind},
                           {QStringLiteral("n_chanit"), d.newKindName},
                           {QStringLiteral("unit"), QStringLiteral("อัน")}};
    if (r == Register::Consumables) {
        row.emplace_back(QStringLiteral("place"), QStringLiteral("ห้องพัสดุ"));
    } else {
        // Two columns are named for each year of the range, so the kind table must have both for a
        // year before kLastYear takes it in.
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
            row.emplace_back(QStringLiteral("pagestar%1").arg(yy), 1);
            row.emplace_back(QStringLiteral("numstart%1").arg(yy), 1);
        }
    }
    return row;
}

// Runs `add` with the register's type and kind tables both locked whole; what it appends is
// committed before the locks are released (a refusal rolls back).
NewRows underBothLocks(db::Database& db, Register r,
                       const std::function<NewRows(db::Table& types, db::Table& kinds)>& add) {
    const RegisterDef& d = registerDef(r);
    auto types = db.table(*d.typeTable);
    auto kinds = db.table(*d.kindTable);
    // Declared before the transaction and so destroyed after it: commit or rollback is over before
    // another machine can get the tables.
    LockSet locks(db, {wholeTable(*types), wholeTable(*kinds)});
    // A default NewRows already carries NotLocked.
    if (!locks) return {};
    auto tx = db.transaction();
    NewRows out = add(*types, *kinds);
    if (out.outcome == AddOutcome::Added) tx.commit();
    return out;
}

NewRows refused(AddOutcome why) {
    NewRows out;
    out.outcome = why;
    return out;
}

} // namespace

NewRows allocateType(db::Database& db, Register r) {
    const RegisterDef& d = registerDef(r);
    return underBothLocks(db, r, [&](db::Table& types, db::Table& kinds) {
        const qint64 n = highest(db, *d.typeTable, d.typeTag, QStringLiteral("idno"), {}) + 1;
        if (n > kLastTypeNumber) return refused(AddOutcome::Full);
        NewRows out;
        out.type = typeCode(n);
        // Kinds are numbered within their type, so a new type starts at 1 without a search. With
        // 00017 as the highest type, the new pair is 00018 and 0000001.
        out.kind = kindCode(1);
        out.typeRecno = types.append({{QStringLiteral("get"), QStringLiteral("#")},
                                      {QStringLiteral("idno"), out.type},
                                      {d.typeName, d.newTypeName}});
        out.kindRecno = kinds.append(kindRow(r, out.type, out.kind));
        out.outcome = AddOutcome::Added;
        return out;
    });
}

NewRows allocateKind(db::Database& db, Register r, const QString& type) {
    const RegisterDef& d = registerDef(r);
    return underBothLocks(db, r, [&](db::Table&, db::Table& kinds) {
        if (r == Register::Durable && takesNoKinds(type)) return refused(AddOutcome::FixedType);
        // Looked up under the locks, so a type removed while this call waited is noticed here and
        // gets no kind.
        if (!findType(db, r, type)) return refused(AddOutcome::NoType);
        // The scope is the one type: kinds 0000001 and 0000004 give 0000005, whatever codes other
        // types hold.
        const qint64 n =
            highest(db, *d.kindTable, d.kindTag, QStringLiteral("chanit"), db::Filter::eq(d.kindType, type)) +
            1;
        if (n > kLastKindNumber) return refused(AddOutcome::Full);
        NewRows out;
        out.type = type;
        out.kind = kindCode(n);
        out.kindRecno = kinds.append(kindRow(r, type, out.kind));
        out.outcome = AddOutcome::Added;
        return out;
    });
}

} // namespace mrv::catalogue
