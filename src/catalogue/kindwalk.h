#pragma once
// Every live kind of every live type, as the listings of the year take them: the types in one order
// and, within each, the kinds with the type's code in another. A kind whose type code has no live
// type row is never reached.
#include "catalogue/movements.h"

#include "db/cursor.h"
#include "db/table.h"

#include <QString>

namespace mrv::catalogue {

class KindWalk {
public:
    // Empty orders: the order in which the rows are stored.
    KindWalk(db::Table& types, const QString& typeOrder, db::Table& kinds, const QString& kindOrder);

    // On to the next kind; false after the last one.
    bool next();
    const db::Cursor& type() const { return types_; }
    const db::Cursor& kind() const { return kinds_; }
    KindKey key() const;

    // After a pause in which other machines may have written: what was read ahead is read again
    // from the file, so the walk goes on after its current row with the rows as they now stand.
    void reread();

private:
    bool firstKindOfType();

    db::Cursor types_, kinds_;
    bool started_ = false;
};

} // namespace mrv::catalogue
