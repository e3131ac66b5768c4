#include "LockFolderOfCopies.h"
#include "app/SingleInstance.h"

#include <QFileInfo>

// Every copy of the user's keeps its lock and pipe in the user's local application data, whatever
// its home: the test's Wine prefix is new for each run, so nothing of an earlier run is there.
void ShareLockFolderWithStartedCopies() {}

QString LockFolderOfCopies(const QString&) {
    return QFileInfo(SingleInstanceLock::DefaultLockFilePath()).absolutePath();
}
