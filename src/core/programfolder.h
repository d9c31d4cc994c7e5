#pragma once
// The rules a program folder must pass before the program runs in it. Backups and restores copy
// whole folder trees by their names, which fail on blanks, Thai letters and signs in a path.
#include "core/paths.h"
#include "core/services.h"

#include <QString>

#include <optional>

namespace mrv {

enum class FolderVerdict { Accepted, InProgramFiles, InProgramFilesX86, StartsWithDigit, BadCharacter };

// The folder's path without its drive, beginning with the separator: "\MRV404" on Windows,
// "/home/supplies/MRV404" elsewhere.
QString pathWithoutDrive(const QString& folder, PathStyle style = nativePathStyle());

// The rules over that path. Windows: not under \Program Files\ or \Program Files (x86)\ (any letter
// case). Everywhere: the first folder name does not begin with a digit, and every character is a
// digit, an English letter, the separator or "_".
FolderVerdict checkProgramFolder(const QString& pathWithoutDrive, PathStyle style = nativePathStyle());

// Shows the refusal's messages; true when the program may run in the folder.
bool programFolderAccepted(const QString& folder, PathStyle style = nativePathStyle());

// A server or stand-alone machine keeps its data folder in its settings. A program folder copied
// (or moved) elsewhere keeps the data folder of the one it came from: the question its start asks
// before it opens that data, OK to work on it, Cancel to end. Nothing when the stored data folder is
// the program folder's own.
std::optional<Message> otherDataFolderQuestion(const QString& storedDataFolder, const QString& programFolder,
                                               PathStyle style = nativePathStyle());

} // namespace mrv
