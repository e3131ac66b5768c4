#include "app/SingleInstance.h"

#include <QThread>

// Qt's lock file on Windows tells a lock left by a copy that ended (stale) from a held one. A
// lock file whose first line is no process number was left half-written, or put there by
// something else; its writer may be between making the file and filling it, so it is looked at
// again after a moment before it counts as left.
bool SingleInstanceLock::TakeOverLeftLock() {
    if (!HoldsProcessNumber(m_lock)) {
        QThread::msleep(100);
        if (!HoldsProcessNumber(m_lock) && m_lock.removeStaleLockFile())
            return m_lock.tryLock(0);
    }
    return false;
}
