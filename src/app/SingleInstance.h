#pragma once

#include <QLockFile>
#include <QString>

// A per-user lock held for the life of the process, so that a second copy can tell that one
// already runs. A lock left behind by a copy that crashed, or a lock file that holds no lock at
// all (empty or junk), is taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& lockFilePath = DefaultLockFilePath());

    // Takes the lock. False only when another living copy holds it. Where no lock can be made
    // (no private folder, or one that cannot be written), a warning says that copies are not
    // counted, and this copy runs.
    bool tryAcquire();

    // The lock in the user's private folder (PrivateLockFolder); empty when there is none.
    static QString DefaultLockFilePath();

private:
    QLockFile m_lock;
    QString m_path;
};
