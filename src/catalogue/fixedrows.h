#pragma once
// The fixed rows of the durable register: land and buildings. Every data folder holds them; no kind
// can be added to their two types, and a durable type or kind whose name before an edit is one of
// their names keeps it (the protection goes by the name, not by the code).
// The rows themselves are data::fixedDurableTypes() and data::fixedDurableKinds().
#include <QString>

namespace mrv::catalogue {

// Type "00001" (land) and "00002" (buildings) take no new kind.
bool takesNoKinds(const QString& durableTypeCode);
// The stored name, without its trailing blanks, is one of the fixed names of its level.
bool isFixedTypeName(const QString& name);
bool isFixedKindName(const QString& name);

} // namespace mrv::catalogue
