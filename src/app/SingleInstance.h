#pragma once

#include <QLockFile>
#include <QString>

// A per-user lock held for the life of the process, so that a second copy can tell that one
// already runs. A lock left behind by a copy that crashed is taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& lockFilePath = DefaultLockFilePath());

    // Takes the lock. False only when another living copy holds it; a lock that cannot be
    // made at all (no runtime folder, no permission) is no sign of another copy.
    bool tryAcquire();

    static QString DefaultLockFilePath();

private:
    QLockFile m_lock;
};
