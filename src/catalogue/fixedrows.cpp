/*
 * Looks a code or a name up in the fixed durable rows by exact comparison; a name first loses its
 * trailing blanks, so a blank-filled one still matches, while a code is compared as given.
 */
#include "catalogue/fixedrows.h"

#include "data/typd3.h"
#include "data/typd31.h"
#include "db/codec.h"

namespace mrv::catalogue {

bool takesNoKinds(const QString& durableTypeCode) {
    for (const auto& t : data::fixedDurableTypes())
        if (durableTypeCode == t.code) return true;
    return false;
}

bool isFixedTypeName(const QString& name) {
    const QString n = db::rtrimmed(name);
    for (const auto& t : data::fixedDurableTypes())
        if (n == t.name) return true;
    return false;
}

bool isFixedKindName(const QString& name) {
    const QString n = db::rtrimmed(name);
    for (const auto& k : data::fixedDurableKinds())
        if (n == k.name) return true;
    return false;
}

} // namespace mrv::catalogue
