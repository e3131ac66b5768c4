#pragma once

#include <QLockFile>
#include <QString>

// A per-user lock held for the life of the process, so that a second copy can tell that one
// already runs. A lock left behind by a copy that crashed is taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& lockFilePath = DefaultLockFilePath());

    // True when this process now holds the lock (or already did).
    bool tryAcquire();

    static QString DefaultLockFilePath();

private:
    QLockFile m_lock;
};
