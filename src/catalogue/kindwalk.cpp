/*
 * Steps through kinds nested in types with two cursors, refiltering the kinds whenever the type
 * changes. The caller calls next before reading the first kind.
 */
#include "catalogue/kindwalk.h"

#include "catalogue/tablecursor.h"

namespace mrv::catalogue {

KindWalk::KindWalk(db::Table& types, const QString& typeOrder, db::Table& kinds, const QString& kindOrder)
    : types_(cursorOn(types)), kinds_(cursorOn(kinds)) {
    types_.setOrder(typeOrder);
    kinds_.setOrder(kindOrder);
}

KindKey KindWalk::key() const {
    return {types_.text(QStringLiteral("idno")), kinds_.text(QStringLiteral("chanit"))};
}

bool KindWalk::firstKindOfType() {
    kinds_.setFilter(db::Filter::eq(QStringLiteral("typepd1"), types_.text(QStringLiteral("idno"))));
    return kinds_.top();
}

bool KindWalk::next() {
    if (!started_) {
        started_ = true;
        if (!types_.top()) return false;
        if (firstKindOfType()) return true;
    } else if (types_.eof()) {
        return false;
    } else if (kinds_.next()) {
        return true;
    }
    // Types without kinds are passed over until one has a kind or the types run out.
    while (types_.next())
        if (firstKindOfType()) return true;
    return false;
}

void KindWalk::reread() {
    if (!started_ || types_.eof()) return;
    // Going to the record number already held fetches that row again without moving the walk.
    types_.go(types_.recno());
    if (!kinds_.eof()) kinds_.go(kinds_.recno());
}

} // namespace mrv::catalogue
