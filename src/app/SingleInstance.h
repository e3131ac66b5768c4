#pragma once

#include <QLockFile>
#include <QString>

// A per-user lock held for the life of the process, so that a second copy can tell that one
// already runs. A lock file that no running copy holds (left by a copy that crashed, empty, junk,
// or made by another process or user in the user's own folder) is taken over.
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& lockFilePath = DefaultLockFilePath());

    // Takes the lock. False only when another running copy holds it. Where no lock can be made
    // (no private folder, one that cannot be written, a folder in the lock file's place), a
    // warning says that copies are not counted, and this copy runs.
    bool tryAcquire();

    // The lock in the user's private folder (PrivateLockFolder.h); empty when there is none.
    static QString DefaultLockFilePath();

private:
    // Takes over a lock file that no running copy holds, the system's way
    // (SingleInstanceLeftLock*.cpp); false when a running copy holds it or it cannot be taken.
    bool TakeOverLeftLock();
    static bool HoldsProcessNumber(const QLockFile& lock);

    QLockFile m_lock;
    QString m_path;
};
