#pragma once
// The guard of every whole-data copy (the menu's backup and restore, the exit backup) against a folder
// that is the data itself: the copy would then replace or remove the live data.
#include <QString>

namespace mrv {

// The data folder lies in `folder` or is `folder` itself: compared as canonical paths (letter case
// folded for Windows paths) and by the identity of the folders, so that another spelling, a link or
// a second mount of the same folder is caught too.
bool holdsDataFolder(const QString& folder, const QString& pathdata);

// A backup written into `folder`, or read from it, would reach the data folder: `folder` holds it, or
// its Data entry (in any letter case) resolved through links and junctions is it or holds it.
bool reachesDataFolder(const QString& folder, const QString& pathdata);

// A backup into `folder` that would reach the session's data folder is refused, with the message
// telling so: true when refused.
bool backupRefusedOntoData(const QString& folder);

} // namespace mrv
