#include "LockFolderOfCopies.h"
#include "app/SingleInstance.h"

#include <QFileInfo>

void ShareLockFolderWithStartedCopies() {}

QString LockFolderOfCopies(const QString&) {
    return QFileInfo(SingleInstanceLock::DefaultLockFilePath()).absolutePath();
}

QString WithoutUnixSocket() {
    return QStringLiteral("the hand-over on Windows is a named pipe: no file, no address length, "
                          "no folder permissions, and no name that is not Unicode");
}
