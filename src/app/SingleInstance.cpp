#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Nobody but the user may have put or replaced a lock here.
bool IsPrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return false;
#ifdef Q_OS_UNIX
    if (info.ownerId() != ::geteuid())
        return false;
    if (info.permissions() & (QFile::WriteGroup | QFile::WriteOther))
        return false;
#endif
    return true;
}

// The program's own folder in the user's cache, made readable and writable by the user alone.
QString OwnCacheFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty())
        return {};
    const QString own = folder + u'/' + QCoreApplication::applicationName();
    if (!QFileInfo::exists(own) && QDir().mkpath(own))
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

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
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), OwnCacheFolder()}) {
        if (!folder.isEmpty() && IsPrivateFolder(folder))
            return folder + u'/' + name;
    }
    return {};
}
