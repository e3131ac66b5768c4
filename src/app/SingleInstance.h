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

    // The lock in the first private folder of the user's that can be written: the runtime
    // folder, or else a folder of the program's own in the user's cache. A folder is private when
    // it belongs to the user and nobody else may write in it; the program's own one is made so.
    // Empty when there is none.
    static QString DefaultLockFilePath();

private:
    bool TakeOverLeftLock();

    QLockFile m_lock;
    QString m_path;
};
