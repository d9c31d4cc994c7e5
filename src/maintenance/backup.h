#pragma once
// The backup dialog's rules (fbackup): the sub-folder it makes on request and the backup itself, each
// with its questions and refusals shown through the session's messages.
#include <QString>

#include <functional>

namespace mrv::maintenance {

// The question before a sub-folder is made at `path`.
QString subFolderQuestion(const QString& path);
// F5: a sub-folder can be asked for under the folder in the box (it exists, or is the default folder);
// otherwise the refusal is shown.
bool subFolderAllowed(const QString& folder);
// The name box left holding `name`: asks, makes the folder with its tree, and returns the folder the
// box holds afterwards (the old one when nothing was made).
QString makeSubFolder(const QString& folder, const QString& name);

// F12: the data copied into `folder` (laid out as Data and Data60 .. Data99). True when the backup is
// made and the dialog closes; false after a refusal, a Cancel or a failure, each told to the user,
// and the earlier backup in the folder then stands as it was. `ending` runs before the closing message
// (the dialog disappears).
bool backupTo(const QString& folder, const std::function<void()>& ending = {});

} // namespace mrv::maintenance
