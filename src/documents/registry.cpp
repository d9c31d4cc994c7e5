/*
 * Joins the declaration lists of the document families into one list and finds a declaration in it
 * by name.
 */
#include "documents/registry.h"

#include "documents/advances/advances.h"
#include "documents/approvals/approvals.h"
#include "documents/inspections/inspections.h"
#include "documents/letters/letters.h"
#include "documents/orders/orders.h"
#include "documents/requests/requests.h"
#include "documents/slips/slips.h"
#include "documents/small_purchase/smallpurchase.h"
#include "documents/specifications/specifications.h"

namespace mrv::documents {

const std::vector<const DocumentDef*>& declarations() {
    // Built at the first call and kept from then on. It copies pointers, not declarations, so the
    // definitions the families hand out must outlive it.
    static const std::vector<const DocumentDef*> all = [] {
        std::vector<const DocumentDef*> out;
        for (const std::vector<const DocumentDef*>* family :
             {&requests::declarations(), &approvals::declarations(), &orders::declarations(),
              &inspections::declarations(), &specifications::declarations(), &letters::declarations(),
              &small_purchase::declarations(), &advances::declarations(), &slips::declarations()})
            out.insert(out.end(), family->begin(), family->end());
        return out;
    }();
    return all;
}

// A linear, case-sensitive search; should two declarations share a name, the one listed first
// wins.
const DocumentDef* declaration(const QString& name) {
    for (const DocumentDef* d : declarations())
        if (d->name == name) return d;
    return nullptr;
}

} // namespace mrv::documents
