#pragma once
// The working set: the session's named cursors (work areas by alias). Forms share them, so the row,
// filter and order one form leaves on a table are what the next form sees.
#include "db/cursor.h"

#include <QString>

#include <map>
#include <memory>

namespace mrv::db {
class Database;
}

namespace mrv {

class WorkingSet {
public:
    explicit WorkingSet(const std::unique_ptr<db::Database>& db) : db_(db) {}

    // Opens a cursor on a table under an alias (the table's name when empty); an alias already
    // open is closed first.
    db::Cursor& open(const db::TableDef& def, int year = 0, const QString& alias = {});
    bool isOpen(const QString& alias) const { return cursors_.count(alias.toLower()) > 0; }
    // The cursor of an alias; throws db::DbError 52 when it is not open.
    db::Cursor& operator[](const QString& alias);
    void close(const QString& alias);
    void closeAll();
    std::vector<QString> aliases() const;

private:
    const std::unique_ptr<db::Database>& db_;
    std::map<QString, std::unique_ptr<db::Cursor>> cursors_;
};

} // namespace mrv
