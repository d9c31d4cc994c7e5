/*
 * Opens the lock file, opens its permissions to every user, then tries an exclusive lock without
 * leaving the file open on refusal.
 */
#include "core/singleinstance.h"

#include "core/session.h"

#include <QFile>

namespace mrv {

QString SingleInstance::lockPath(const QString& programName, const QString& folder) {
    // For "mrvwin" the file is MRVWIN_Event in the given folder.
    return QDir(folder).filePath(programName.toUpper() + QStringLiteral("_Event"));
}

bool SingleInstance::acquire(const QString& programName, const QString& folder) {
    // A repeated call by the holder succeeds without opening the file again.
    if (held_) return true;
    const QString path = lockPath(programName, folder);
    try {
        lock_.open(path);
    } catch (const std::exception&) {
        // A file that cannot be opened counts as a refusal, so singleInstanceAccepted shows the
        // same message for it.
        return false;
    }
    // One copy per machine, whoever runs it: the next user must be able to open the file too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther);
    if (!lock_.tryLock(0, 1, db::LockFile::Mode::Exclusive)) {
        lock_.close();
        return false;
    }
    held_ = true;
    return true;
}

void SingleInstance::release() {
    if (lock_.isOpen()) lock_.close();
    held_ = false;
}

bool singleInstanceAccepted(SingleInstance& instance, const QString& folder) {
    if (instance.acquire(QStringLiteral("mrvwin"), folder)) return true;
    // A refusal needs an installed session, as session() throws without one.
    session().refuse(QStringLiteral("ไม่อนุญาตให้เรียกใช้โปรแกรมซ้ำ ! กรุณาตรวจสอบที่ Taskbar"),
                     QStringLiteral("ข้อผิดพลาด"));
    return false;
}

} // namespace mrv
