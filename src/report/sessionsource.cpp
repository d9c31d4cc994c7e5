#include "report/sessionsource.h"

#include "core/session.h"
#include "data/address.h"
#include "report/engine.h"
#include "report/errors.h"

namespace mrv::report {

namespace {

FollowedTable* followed = nullptr; // the innermost
KnownNames* known = nullptr;       // the innermost

} // namespace

std::optional<db::Value> SessionSource::field(const QString& table, const QString& name) const {
    WorkingSet& work = session().work();
    if (!work.isOpen(table)) return std::nullopt;
    db::Cursor& c = work[table];
    int i = c.def().fieldIndex(name);
    // Password hashes are out of reach of every layout, under whatever alias their table is open.
    if (i < 0 || c.def().field(i).secret) return std::nullopt;
    return c.value(i); // blank at the end of the table
}

bool SessionSource::keptWhole(const QString& table, const QString& name) const {
    WorkingSet& work = session().work();
    if (!work.isOpen(table)) return false;
    const db::TableDef& def = work[table].def();
    const int i = def.fieldIndex(name);
    return i >= 0 && def.field(i).whole;
}

QStringList SessionSource::knownNames() const {
    QStringList names = DataSource::knownNames();
    for (const QString& f : data::addressOfficerNames())
        addName(names, field(QStringLiteral("address"), f));
    addName(names, field(QStringLiteral("master1"), QStringLiteral("ran")));
    for (const KnownNames* k = known; k; k = k->outer_)
        for (const QString& n : k->names_)
            addName(names, db::Value(n));
    return names;
}

KnownNames::KnownNames(QStringList names) : names_(std::move(names)), outer_(known) {
    known = this;
}

KnownNames::~KnownNames() {
    known = outer_;
}

FollowedTable::FollowedTable(QString table, std::function<void()> follow)
    : table_(std::move(table)), follow_(std::move(follow)), outer_(followed) {
    followed = this;
}

FollowedTable::~FollowedTable() {
    followed = outer_;
}

bool SessionSource::moved(const QString& table, bool ok) {
    for (FollowedTable* f = followed; f; f = f->outer_)
        if (f->follow_ && table.compare(f->table_, Qt::CaseInsensitive) == 0) f->follow_();
    return ok;
}

bool SessionSource::firstRow(const QString& table) {
    WorkingSet& work = session().work();
    return moved(table, work.isOpen(table) && work[table].top());
}

bool SessionSource::nextRow(const QString& table) {
    WorkingSet& work = session().work();
    return moved(table, work.isOpen(table) && work[table].next());
}

db::Value SessionSource::dta(int slot) const {
    return session().dta(slot);
}

std::optional<db::Value> SessionSource::variable(const QString& name) const {
    Session& s = session();
    // The administrator password's hash is never printed.
    if (name == QLatin1String("school")) return db::Value(s.school);
    if (name == QLatin1String("y_sele")) return db::Value(s.y_sele);
    if (name == QLatin1String("pathdata")) return db::Value(s.pathdata);
    if (name == QLatin1String("name_menu")) return db::Value(s.name_menu);
    if (name == QLatin1String("sele_menu")) return db::Value(s.sele_menu);
    if (name == QLatin1String("f_mysystem")) return db::Value(s.f_mysystem.text());
    return std::nullopt;
}

QString SessionSource::programFolder() const {
    return session().programFolder;
}

QString SessionSource::dataFolder() const {
    return session().pathdata;
}

} // namespace mrv::report
