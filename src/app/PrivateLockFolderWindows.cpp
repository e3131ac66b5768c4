#include "app/PrivateLockFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The program's own folder in the user's local (not roaming) application data, which Windows
// keeps for the user alone.
QString PrivateLockFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        return {};
    const QString own = folder + u'/' + QCoreApplication::applicationName();
    if (!QDir().mkpath(own) || !QFileInfo(own).isWritable())
        return {};
    return own;
}
