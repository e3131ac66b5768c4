#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

SingleInstanceLock::SingleInstanceLock(const QString& lockFilePath)
    : m_lock(lockFilePath) {
    // The lock is held for hours; only a dead owner makes it stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire() {
    return m_lock.isLocked() || m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError;
}

QString SingleInstanceLock::DefaultLockFilePath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".lock");
}
