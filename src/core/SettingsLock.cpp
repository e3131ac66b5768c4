#include "core/SettingsLock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Long enough for another program to finish a write of its own, short enough to go unnoticed.
constexpr int lockWaitMs = 500;

const QString qtSettingsName = QStringLiteral("QtProject");

void SetUserPath(const QString& path) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
}

} // namespace

bool SettingsLockFree(const QString& settingsFile) {
    // A new account has no settings folder yet, and without one no lock can be made. QSettings
    // would make the folder only once it writes; made here, for the user alone.
    const QString folder = QFileInfo(settingsFile).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The same lock, with the same rule for stale locks, as QSettings takes; it is let go at
    // once, so that QSettings can take it for its write.
    QLockFile lock(settingsFile + QStringLiteral(".lock"));
    return lock.tryLock(lockWaitMs);
}

QtSettingsDiversion::QtSettingsDiversion()
    : m_userPath(
          QFileInfo(QSettings(QSettings::UserScope, qtSettingsName).fileName()).absolutePath()) {}

QtSettingsDiversion::~QtSettingsDiversion() {
    if (m_aside)
        SetUserPath(m_userPath);
}

void QtSettingsDiversion::DivertIfLocked() {
    if (m_aside || SettingsLockFree(QSettings(QSettings::UserScope, qtSettingsName).fileName()))
        return;
    m_aside = std::make_unique<QTemporaryDir>();
    // A fresh folder holds no lock to wait for; where none can be made, the write fails at once.
    SetUserPath(m_aside->isValid() ? m_aside->path()
                                   : QDir::tempPath() + QStringLiteral("/solvane-no-settings"));
}
