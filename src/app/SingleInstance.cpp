#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <functional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

bool HoldsProcessNumber(const QLockFile& lock) {
    qint64 pid = 0;
    QString hostname;
    QString appname;
    return lock.getLockInfo(&pid, &hostname, &appname) && pid > 0;
}

#ifdef Q_OS_UNIX
// A copy of the program holding its lock keeps the lock file locked for as long as it runs (Qt's
// lock file does so), whoever made the file and whatever it says. Tried on a descriptor opened
// for reading only, so that a lock file the user may not write (left by a run as root in the
// user's own folder) is told apart too. A file the user cannot even read is no lock of the
// user's own copies. Calls took(descriptor) while holding that lock, when it was free.
bool HeldByRunningCopy(const QString& path, const std::function<void(int)>& took = {}) {
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return false;
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!held && took)
        took(descriptor);
    ::close(descriptor);
    return held;
}

// Removes a lock file that no running copy holds. The folder is the user's, so the file goes
// whatever its owner and mode. Removed only while locked here and only if it is still the file
// that was looked at, so that a copy taking it over at the same moment keeps its own.
bool RemoveLeftLock(const QString& path) {
    bool removed = false;
    const bool held = HeldByRunningCopy(path, [&](int descriptor) {
        struct stat opened {};
        struct stat named {};
        const QByteArray name = QFile::encodeName(path);
        if (::fstat(descriptor, &opened) == 0 && ::lstat(name.constData(), &named) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            removed = ::unlink(name.constData()) == 0;
    });
    if (!held && !removed)
        removed = QFile::remove(path);
    return removed;
}
#endif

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
    if (m_lock.isLocked())
        return true;
    if (!m_path.isEmpty() && !QFileInfo(m_path).isDir()) {
        if (m_lock.tryLock(0))
            return true;
        if (m_lock.error() == QLockFile::LockFailedError && TakeOverLeftLock())
            return true;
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
    return true;
}

// A lock file whose first line is no process number was left half-written, or put there by
// something else. Its writer may be between making the file and filling it, so it is looked at
// again after a moment before it counts as left.
bool SingleInstanceLock::TakeOverLeftLock() {
#ifdef Q_OS_UNIX
    for (int look = 0; look < 2; ++look) {
        if (HeldByRunningCopy(m_path))
            return false;
        if (HoldsProcessNumber(m_lock))
            break;
        if (look == 0)
            QThread::msleep(100);
    }
    return RemoveLeftLock(m_path) && m_lock.tryLock(0);
#else
    if (!HoldsProcessNumber(m_lock)) {
        QThread::msleep(100);
        if (!HoldsProcessNumber(m_lock) && m_lock.removeStaleLockFile())
            return m_lock.tryLock(0);
    }
    return false;
#endif
}

QString SingleInstanceLock::DefaultLockFilePath() {
    const QString name = QCoreApplication::applicationName() + QStringLiteral(".lock");
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime + u'/' + name;
    // Made only when needed, so that a run that uses the runtime folder leaves the home as it was.
    const QString own = OwnCacheFolder();
    if (!own.isEmpty() && IsPrivateFolder(own))
        return own + u'/' + name;
    return {};
}
