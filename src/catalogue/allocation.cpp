#include "catalogue/allocation.h"

#include "catalogue/codes.h"
#include "catalogue/fixedrows.h"
#include "catalogue/locks.h"
#include "data/tables.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::catalogue {

namespace {

// The highest code of a table in its tag order (deleted rows counted: their codes stay taken).
qint64 highest(db::Database& db, const db::TableDef& def, const QString& tag, const QString& field,
               const db::Filter& scope) {
    db::Cursor c(db.table(def));
    c.setShowDeleted(true);
    c.setOrder(tag);
    c.setFilter(scope);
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
        for (int yy = data::kFirstYear; yy <= data::kLastYear; ++yy) {
            row.emplace_back(QStringLiteral("pagestar%1").arg(yy), 1);
            row.emplace_back(QStringLiteral("numstart%1").arg(yy), 1);
        }
    }
    return row;
}

} // namespace

NewRows allocateType(db::Database& db, Register r) {
    const RegisterDef& d = registerDef(r);
    auto types = db.table(*d.typeTable);
    auto kinds = db.table(*d.kindTable);
    NewRows out;
    LockSet locks(db, {wholeTable(*types), wholeTable(*kinds)});
    if (!locks) return out;
    const qint64 n = highest(db, *d.typeTable, d.typeTag, QStringLiteral("idno"), {}) + 1;
    if (n > kLastTypeNumber) {
        out.outcome = AddOutcome::Full;
        return out;
    }
    out.type = typeCode(n);
    out.kind = kindCode(1);
    auto tx = db.transaction();
    out.typeRecno = types->append({{QStringLiteral("get"), QStringLiteral("#")},
                                   {QStringLiteral("idno"), out.type},
                                   {d.typeName, d.newTypeName}});
    out.kindRecno = kinds->append(kindRow(r, out.type, out.kind));
    tx.commit();
    out.outcome = AddOutcome::Added;
    return out; // the locks go after the commit
}

NewRows allocateKind(db::Database& db, Register r, const QString& type) {
    const RegisterDef& d = registerDef(r);
    auto types = db.table(*d.typeTable);
    auto kinds = db.table(*d.kindTable);
    NewRows out;
    LockSet locks(db, {wholeTable(*types), wholeTable(*kinds)});
    if (!locks) return out;
    if (r == Register::Durable && takesNoKinds(type)) {
        out.outcome = AddOutcome::FixedType;
        return out;
    }
    {
        db::Cursor t(types);
        t.setOrder(d.typeTag);
        if (db::rtrimmed(type).isEmpty() || !t.seek({type})) {
            out.outcome = AddOutcome::NoType;
            return out;
        }
    }
    const qint64 n =
        highest(db, *d.kindTable, d.kindTag, QStringLiteral("chanit"), db::Filter::eq(d.kindType, type)) + 1;
    if (n > kLastKindNumber) {
        out.outcome = AddOutcome::Full;
        return out;
    }
    out.type = type;
    out.kind = kindCode(n);
    auto tx = db.transaction();
    out.kindRecno = kinds->append(kindRow(r, type, out.kind));
    tx.commit();
    out.outcome = AddOutcome::Added;
    return out;
}

} // namespace mrv::catalogue
