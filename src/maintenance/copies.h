#pragma once
// File copies that run on worker threads (db/backup.h) while this thread shows the wait window of
// core/progress.h: how many files are copied, and "ยกเลิก Esc", which stops the copies before the
// next file so that nothing of them is put in place.
#include <QString>

#include <functional>
#include <stdexcept>

namespace mrv::maintenance {

// The user stopped the work at the wait window.
class Stopped : public std::runtime_error {
public:
    Stopped() : std::runtime_error("stopped by the user") {}
};

// Runs `copy` on a thread of its own; `copy` calls its argument after each file copied (from any
// thread). Returns when `copy` has returned; rethrows what it threw, or Stopped when the user stopped.
void copyWithProgress(const QString& text, qint64 files,
                      const std::function<void(const std::function<void()>& copied)>& copy);

} // namespace mrv::maintenance
