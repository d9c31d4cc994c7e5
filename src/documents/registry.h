#pragma once
// Every document declaration of the program, family by family, and a declaration by its form name.
#include "documents/declaration.h"

#include <vector>

namespace mrv::documents {

const std::vector<const DocumentDef*>& declarations();
// nullptr for a name no declaration carries.
const DocumentDef* declaration(const QString& name);

} // namespace mrv::documents
