#include "app/PrivateLockFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Nobody but the user may have put or replaced a lock here.
bool IsPrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        return false;
    if (info.ownerId() != ::geteuid())
        return false;
    return !(info.permissions() & (QFile::WriteGroup | QFile::WriteOther));
}

// The program's own folder in the user's cache, made readable and writable by the user alone.
QString OwnCacheFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty())
        return {};
    const QString own = folder + u'/' + QCoreApplication::applicationName();
    if (!QFileInfo::exists(own) && QDir().mkpath(own))
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}

} // namespace

// The runtime folder, or else a folder of the program's own in the user's cache. A folder is
// private when it belongs to the user and nobody else may write in it.
QString PrivateLockFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && IsPrivateFolder(runtime))
        return runtime;
    // Made only when needed, so that a run that uses the runtime folder leaves the home as it was.
    const QString own = OwnCacheFolder();
    if (!own.isEmpty() && IsPrivateFolder(own))
        return own;
    return {};
}
