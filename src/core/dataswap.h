#pragma once
// The data folder replaced as a whole by a folder built beside it (a restore): the replacement is
// built in a hidden folder next to the data folder, marked complete once every file of it is on disk,
// and only then takes the data folder's place in one step. A run cut off at any moment leaves the
// data folder as it was or as it was to become, never a mix: before the data folder is used again
// finishDataSwap() completes a replacement that was already marked complete and in hand, and throws
// away one that was not. What the data folder holds besides the program's own files (a folder the
// school keeps there) moves into the replacement with it.
#include <QString>
#include <QStringList>

#include <optional>

namespace mrv {

// Where a replacement of the data folder is built: a hidden folder beside it.
QString dataStagingFolder(const QString& pathdata);
// Throws away an earlier replacement left there and makes the folder anew, empty. Throws DbError 202.
void prepareDataStaging(const QString& pathdata);
// The replacement is complete: the files `written` since its copies were made durable (by path from
// the replacement's top, "pasado.db", "DATA67/year.db") put on disk, then its mark written. Without a
// list every file of it is. Throws DbError 1002.
void markDataStagingComplete(const QString& pathdata,
                             const std::optional<QStringList>& written = std::nullopt);
// Puts the complete replacement in the data folder's place; the replaced folder is removed. The
// program's files must be closed on every machine but this one's, which holds the data folder for
// exclusive use and lets it go right after. Throws DbError 1002 when the replacement cannot be put
// in place: the data folder then holds what it held.
void swapInDataStaging(const QString& pathdata);
// Completes or undoes what an interrupted replacement left; does nothing when there is none.
void finishDataSwap(const QString& pathdata);

} // namespace mrv
