/*
 * Builds table definitions and finds their fields and tags by name: fields through a hash of
 * lowered names that the constructor fills, tags by a scan of the list.
 */
#include "db/schema.h"

#include <stdexcept>

namespace mrv::db {

TableDef::TableDef(QString name, Folder folder, int lockRank, std::vector<FieldDef> fields,
                   std::vector<TagDef> tags)
    : name_(std::move(name)), folder_(folder), lockRank_(lockRank), fields_(std::move(fields)),
      tags_(std::move(tags)) {
    for (int i = 0; i < int(fields_.size()); ++i) {
        QString key = fields_[size_t(i)].name.toLower();
        // Names that differ only in case collide here, since a lookup could not tell them apart.
        if (index_.contains(key))
            throw std::logic_error("duplicate field " + key.toStdString() + " in " + name_.toStdString());
        index_.insert(key, i);
    }
}

TableDef TableDef::copyAs(QString name, Folder folder, int lockRank) const {
    // Going through the constructor gives the copy its own name index.
    return TableDef(std::move(name), folder, lockRank, fields_, tags_);
}

int TableDef::fieldIndex(const QString& name) const {
    // Callers mostly spell the names as the definitions do: only another spelling is lowered.
    const auto it = index_.constFind(name);
    // "day1" hits here at once; "Day1" misses and is found lowered below.
    if (it != index_.constEnd()) return *it;
    return index_.value(name.toLower(), -1);
}

const FieldDef& TableDef::field(const QString& name) const {
    int i = fieldIndex(name);
    if (i < 0) throw std::out_of_range("no field " + name.toStdString() + " in " + name_.toStdString());
    return fields_[size_t(i)];
}

const TagDef* TableDef::tag(const QString& name) const {
    for (const auto& t : tags_)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    // An unknown tag gives null, where an unknown field name makes field() throw.
    return nullptr;
}

} // namespace mrv::db
