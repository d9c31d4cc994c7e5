#pragma once
// One copy of the program per machine: the running copy holds a lock on a file in the system's
// temporary folder, named after the program in capitals + "_Event", until it quits (or dies: the
// lock goes with its process). A second copy finds the lock held.
#include "db/lockfile.h"

#include <QDir>
#include <QString>

namespace mrv {

class SingleInstance {
public:
    // The lock file of a program: <folder>/<PROGRAM>_Event.
    static QString lockPath(const QString& programName, const QString& folder);

    // False when another copy holds the lock, or the lock file cannot be made.
    bool acquire(const QString& programName = QStringLiteral("mrvwin"),
                 const QString& folder = QDir::tempPath());
    bool held() const { return held_; }
    void release();

private:
    db::LockFile lock_;
    bool held_ = false;
};

// Takes the lock for the run; shows the refusal and gives false when another copy runs.
bool singleInstanceAccepted(SingleInstance& instance, const QString& folder = QDir::tempPath());

} // namespace mrv
