#pragma once
// The account snapshot: this machine's copies tpd1tmp, tpd11tmp and tpd12tmp of the consumable
// types, the kinds (with the chosen year's levels and brought-forward quantity) and all of the
// year's movements, rebuilt before an account is shown or printed, so that the view can be touched
// up and printed without changing the stored account.
//
// Row k of each copy is row k of its source, with the source's deleted mark; rows past the source's
// count are deleted (and carry del "*" in tpd12tmp); copied movements carry del " " and day1_t
// written afresh from day1. The copies are overwritten in place and grow by appends only. The copy
// is one transaction under the caller's locks on the sources, taken as one set in the engine's
// order, whatever order the caller names them in.
#include "catalogue/browser.h"
#include "catalogue/movements.h"

#include "core/services.h"
#include "db/database.h"

#include <QString>

#include <optional>

namespace mrv::catalogue {

enum class SnapshotCaller {
    Catalogue, // the catalogue form and the print of all accounts: the three sources locked whole
    Hub,       // the case hub: the movements whole, the rows of the pointed kind and its type
    HighLow,   // the high/low report: the movements whole, the first rows of the kinds and the types
};

// The rows the hub locks (record numbers in typd1 and typd11).
struct SnapshotRows {
    qint64 type = 0, kind = 0;
};

// Copies the sources of year yy into the snapshot. False when a lock attempt that does not wait was
// refused (an engine set to fail at once): nothing is copied then.
bool copySnapshot(db::Database& db, int yy, SnapshotCaller caller, SnapshotRows rows = {});

enum class AccountBuild {
    Built,
    NoMovements,
    NotLocked, // only under an engine set to fail at once: nothing copied
};

// The account of the kind on which the working set's typd1 and typd11 stand, for the chosen year:
// nothing is copied when the kind has no live movement. Built: dta(35) and dta(36) hold the kind;
// tpd1tmp and tpd11tmp stand on the copies of the type and kind rows in typd1nd1 and typd11nd1
// order; tpd12tmp is limited to the kind, in account order, numbered, on its first row. typd1,
// typd11 and typd12 keep their rows, orders and filters.
AccountBuild buildAccount(SnapshotCaller caller);

// The catalogue form's "บัญชีวัสดุสิ้นเปลือง F11" on the browser's pointed kind: the durable register is
// refused with its message, a kind without movements with the catalogue's; built, the view opens.
struct OpenedAccount {
    bool built = false;
    std::optional<Message> message;
};
OpenedAccount buildCatalogueAccount(Browser& browser);

// The case hub's account of a pointed receipt line: a durable code is refused with its message, a
// blank code does nothing, a consumable kind without movements (or no longer in the catalogue)
// gives the hub's message. typd1 and typd11 are put on the kind in their code orders.
OpenedAccount buildHubAccount(const QString& codeown);

// The hub's refusal of a kind without movements.
Message hubNoMovements();

} // namespace mrv::catalogue
