#include "app/SingleInstance.h"

#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

// A lock file whose first line is no process number was left half-written, or put there by
// something else. Its writer may be between making the file and filling it, so it is looked at
// again after a moment before it counts as left.
bool SingleInstanceLock::TakeOverLeftLock() {
    for (int look = 0; look < 2; ++look) {
        if (HeldByRunningCopy(m_path))
            return false;
        if (HoldsProcessNumber(m_lock))
            break;
        if (look == 0)
            QThread::msleep(100);
    }
    return RemoveLeftLock(m_path) && m_lock.tryLock(0);
}
