#pragma once
// The restore dialog's rules (frestore): what a backup folder holds, what its data version lets the
// restore do, the check that the backup is whole, and the restore itself: built beside the data
// folder, upgraded there from an earlier version, and put in the data folder's place only once
// complete, so that any failure, a stop or a cut-off run leaves the data as it was.
#include "db/decimal.h"
#include "maintenance/layouts.h"

#include <QString>
#include <QStringList>

#include <functional>

#include <optional>

namespace mrv::maintenance {

// What the version of a backup leads to.
enum class Route {
    OlderEdition, // 3.00 .. 3.50: the earlier program's data, refused
    Upgrade,      // 4.00 .. 4.03: restored after the question, converted
    Current,      // 4.04: restored as it is
    Newer,        // above 4.04: refused
    None,         // anything else: nothing happens
};
Route routeOf(const Decimal& version);

// The data version a backup folder's open_pd holds; nothing when it cannot be read.
std::optional<Decimal> backupVersion(const QString& folder);

// What makes the backup in `folder` unfit for a restore of version v: a file missing, unreadable or
// damaged, a table or a field the restore reads missing. Empty when the backup is whole.
QStringList backupDefects(const QString& folder, DataVersion v);

// The restore of the backup in `folder` of version v, the data folder taken for this machine alone
// and given back afterwards. True when the data folder holds the restored data; false after a
// failure or a stop, told to the user, with the data folder as it was.
bool restoreCopy(const QString& folder, DataVersion v);

// F12 of the dialog.
struct RestoreEnd {
    bool close = false;    // the dialog closes (else it stays open, unchanged)
    bool restored = false; // Lfrestore: the data was restored and the program ends
};
// `ending` runs before the closing message of a restore (the dialog disappears).
RestoreEnd restoreFrom(const QString& folder, const std::function<void()>& ending = {});

} // namespace mrv::maintenance
