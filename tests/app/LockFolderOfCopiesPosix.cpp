#include "LockFolderOfCopies.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

void ShareLockFolderWithStartedCopies() {
    QStandardPaths::setTestModeEnabled(true);
    // Static, so that it outlives the lock the program holds until it ends.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

QString LockFolderOfCopies(const QString& home) {
    // A started copy's runtime folder is its home unless it is given one.
    return home;
}
