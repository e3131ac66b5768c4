#include "app/SingleInstance.h"

#include "app/PrivateLockFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {

// A lock file whose first line is no process number was left half-written, or put there by
// something else: it holds no lock. Its writer may be between making the file and filling it,
// so it is read again after a moment before it counts as junk.
bool HoldsNoLock(const QLockFile& lock) {
    for (int look = 0; look < 2; ++look) {
        qint64 pid = 0;
        QString hostname;
        QString appname;
        if (lock.getLockInfo(&pid, &hostname, &appname) && pid > 0)
            return false;
        if (look == 0)
            QThread::msleep(100);
    }
    return true;
}

QString LockErrorText(const QLockFile& lock) {
    return lock.error() == QLockFile::PermissionError ? QStringLiteral("no permission")
                                                      : QStringLiteral("the folder is unusable");
}

} // namespace

SingleInstanceLock::SingleInstanceLock(const QString& lockFilePath)
    : m_lock(lockFilePath)
    , m_path(lockFilePath) {
    // The lock is held for hours; only a dead owner makes it stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire() {
    if (m_lock.isLocked())
        return true;
    if (!m_path.isEmpty()) {
        if (m_lock.tryLock(0))
            return true;
        if (m_lock.error() == QLockFile::LockFailedError) {
            if (!HoldsNoLock(m_lock))
                return false;
            if (m_lock.removeStaleLockFile() && m_lock.tryLock(0))
                return true;
            if (m_lock.error() == QLockFile::LockFailedError)
                return false;
        }
    }
    if (m_path.isEmpty())
        qWarning("Solvane: no private folder of the user's can hold the single-copy lock, so a "
                 "second copy of the program would not be noticed.");
    else
        qWarning("Solvane: the single-copy lock %s cannot be made (%s), so a second copy of the "
                 "program would not be noticed.",
                 qPrintable(QDir::toNativeSeparators(m_path)), qPrintable(LockErrorText(m_lock)));
    return true;
}

QString SingleInstanceLock::DefaultLockFilePath() {
    const QString name = QCoreApplication::applicationName() + QStringLiteral(".lock");
    const QString folder = PrivateLockFolder();
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}
