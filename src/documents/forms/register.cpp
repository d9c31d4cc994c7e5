#include "documents/forms/register.h"

#include "core/formregistry.h"
#include "documents/forms/documentform.h"
#include "documents/registry.h"

namespace mrv::documents {

void registerForms(FormRegistry& r) {
    // Every declaration is built to list them: not before the registry is first read.
    r.addLater([](FormRegistry& later) {
        for (const DocumentDef* d : declarations())
            later.add(
                d->name, d->title, 0,
                QStringLiteral("a document of the case the hub shows: its boxes stored in the case row, "
                               "its layout printed"),
                [d] { openDocument(*d); });
    });
}

} // namespace mrv::documents
