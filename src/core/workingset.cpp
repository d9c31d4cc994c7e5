/*
 * Keeps the open cursors in a map under lower-cased aliases, so that callers may use any letter
 * case.
 */
#include "core/workingset.h"

#include "db/database.h"
#include "db/error.h"

namespace mrv {

db::Cursor& WorkingSet::open(const db::TableDef& def, int year, const QString& alias) {
    if (!db_) throw db::DbError(db::condition::kCannotOpen, QStringLiteral("the data is not open"));
    QString key = (alias.isEmpty() ? def.name() : alias).toLower();
    // emplace would not replace an existing entry, so the old cursor goes first. References to it
    // are dead from here on, and the alias stays closed if opening the table throws.
    cursors_.erase(key);
    auto c = std::make_unique<db::Cursor>(db_->table(def, year));
    auto& ref = *c;
    cursors_.emplace(key, std::move(c));
    return ref;
}

db::Cursor& WorkingSet::operator[](const QString& alias) {
    auto it = cursors_.find(alias.toLower());
    if (it == cursors_.end())
        throw db::DbError(db::condition::kCannotOpen, alias + QStringLiteral(" is not open"));
    return *it->second;
}

void WorkingSet::close(const QString& alias) {
    cursors_.erase(alias.toLower());
}

void WorkingSet::closeAll() {
    cursors_.clear();
}

std::vector<QString> WorkingSet::aliases() const {
    std::vector<QString> out;
    for (const auto& [k, v] : cursors_)
        out.push_back(k);
    return out;
}

} // namespace mrv
