/*
 * Turns type and kind codes, or a whole transfer code, into record numbers by index seeks. Each
 * seek uses a cursor local to the call, so the position and filter of a listing stay as they are.
 * Incomplete codes end as nullopt before any table is read.
 */
#include "catalogue/lookup.h"

#include "catalogue/codes.h"
#include "db/codec.h"
#include "db/cursor.h"

namespace mrv::catalogue {

namespace {

// Every part of the key must fill its width: a shorter code is never found.
bool full(const QString& s, int width) {
    // The second test rejects blank filling: "0012 " has five characters but trims to four.
    return db::charCount(s) == width && db::rtrimmed(s).size() == s.size();
}

std::optional<qint64> seek(db::Database& db, const db::TableDef& def, const QString& tag,
                           const std::vector<db::Value>& key) {
    db::Cursor c(db.table(def));
    c.setOrder(tag);
    if (!c.seek(key)) return std::nullopt;
    return c.recno();
}

} // namespace

std::optional<qint64> findType(db::Database& db, Register r, const QString& type) {
    if (!full(type, kTypeCodeWidth)) return std::nullopt;
    const RegisterDef& d = registerDef(r);
    return seek(db, *d.typeTable, d.typeTag, {type});
}

std::optional<qint64> findKind(db::Database& db, Register r, const QString& type, const QString& kind) {
    if (!full(type, kTypeCodeWidth) || !full(kind, kKindCodeWidth)) return std::nullopt;
    const RegisterDef& d = registerDef(r);
    return seek(db, *d.kindTable, d.kindTag, {type, kind});
}

std::optional<FoundKind> findKindByBar(db::Database& db, const QString& code) {
    const std::optional<TransferCode> t = splitTransferCode(code);
    // The split comes first because the register it yields picks the table and the bar index to
    // search.
    if (!t || !full(code, kTransferCodeWidth)) return std::nullopt;
    const RegisterDef& d = registerDef(t->reg);
    db::Cursor c(db.table(*d.kindTable));
    c.setOrder(d.barTag);
    if (!c.seek({code})) return std::nullopt;
    return FoundKind{t->reg, c.recno(), c.text(QStringLiteral("bar")), c.text(QStringLiteral("unit"))};
}

} // namespace mrv::catalogue
