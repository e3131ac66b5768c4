/*
 * Takes a per-user lock file so that a second start can tell a copy already runs. tryAcquire tries
 * the lock without waiting, and when the file is locked it hands over to the platform's
 * TakeOverLeftLock, which uses HoldsProcessNumber to tell a filled lock file from a half-written
 * one. Any other failure only warns, and the copy runs without the lock.
 */
#include "app/SingleInstance.h"

#include "app/PrivateLockFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Gives the reason quoted in tryAcquire's warning; a folder at the path is named before
// QLockFile's own error is looked at.
QString LockErrorText(const QLockFile& lock, const QString& path) {
    if (QFileInfo(path).isDir())
        return QStringLiteral("a folder is in its place");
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
    // A second call while the lock is held succeeds without locking again.
    if (m_lock.isLocked())
        return true;
    // An empty path, or a folder in the file's place, skips locking and falls through to the
    // warning below.
    if (!m_path.isEmpty() && !QFileInfo(m_path).isDir()) {
        if (m_lock.tryLock(0))
            return true;
        // Only LockFailedError, a lock file that is there and locked, is worth a take-over.
        if (m_lock.error() == QLockFile::LockFailedError && TakeOverLeftLock())
            return true;
        // Checked again because TakeOverLeftLock may call tryLock and change the error; still
        // LockFailedError means a running copy holds the lock.
        if (m_lock.error() == QLockFile::LockFailedError)
            return false;
    }
    if (m_path.isEmpty())
        qWarning("Solvane: no private folder of the user's can hold the single-copy lock, so a "
                 "second copy of the program would not be noticed.");
    else
        qWarning("Solvane: the single-copy lock %s cannot be made (%s), so a second copy of the "
                 "program would not be noticed.",
                 qPrintable(QDir::toNativeSeparators(m_path)),
                 qPrintable(LockErrorText(m_lock, m_path)));
    // Any failure other than a held lock lets this copy run unlocked, as the warning says.
    return true;
}

bool SingleInstanceLock::HoldsProcessNumber(const QLockFile& lock) {
    qint64 pid = 0;
    QString hostname;
    QString appname;
    // getLockInfo fails on an empty or unreadable file, and a number of zero or below counts as
    // not filled either.
    return lock.getLockInfo(&pid, &hostname, &appname) && pid > 0;
}

QString SingleInstanceLock::DefaultLockFilePath() {
    const QString folder = PrivateLockFolder();
    // For example, an application named "X" gives folder + "/X.lock"; no private folder gives an
    // empty path, which tryAcquire treats as no lock.
    return folder.isEmpty()
               ? QString()
               : folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".lock");
}
