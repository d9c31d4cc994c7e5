/*
 * Opens all the named libraries at the first lookup and searches them in the order named.
 */
#include "core/ondemand.h"

#include <QFile>

#include <dlfcn.h>

namespace mrv {

OnDemandLibraries::OnDemandLibraries(const char* sonames)
    : names_(QString::fromUtf8(sonames).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {}

void* OnDemandLibraries::symbol(const char* name) {
    if (!opened_) {
        // Set before the attempt, so a failed opening is not tried again; later lookups return
        // null and keep the first error.
        opened_ = true;
        for (const QString& soname : names_) {
            // Local: nothing else in the process resolves against these libraries by chance.
            void* h = dlopen(QFile::encodeName(soname).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!h) {
                error_ = QString::fromLocal8Bit(dlerror());
                // Emptied so that no function is taken from an incomplete set.
                handles_.clear();
                return nullptr;
            }
            handles_.push_back(h);
        }
        if (handles_.empty()) error_ = QStringLiteral("no library named");
    }
    for (void* h : handles_)
        if (void* s = dlsym(h, name)) return s;
    if (error_.isEmpty())
        error_ =
            QStringLiteral("%1 is in none of %2").arg(QString::fromUtf8(name), names_.join(QLatin1Char(':')));
    return nullptr;
}

} // namespace mrv
