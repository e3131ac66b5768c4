#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

// QSettings waits without bound for the lock of a settings file before it writes it: a lock
// left by a killed program that cannot be cleared, because the folder is full, would stop the
// program for good. Writes go ahead only once the lock has been had within a short wait.

// True when the lock beside settingsFile could be taken now, so that writing the file cannot
// hang.
bool SettingsLockFree(const QString& settingsFile);

// Qt's own settings ("QtProject"), which its file dialog writes when it is destroyed. While an
// object of this class lives after DivertIfLocked() found their lock stuck, every user-scope
// settings file is written to a throw-away folder instead: the dialog's state is then not kept.
class QtSettingsDiversion {
public:
    QtSettingsDiversion();
    ~QtSettingsDiversion();
    QtSettingsDiversion(const QtSettingsDiversion&) = delete;
    QtSettingsDiversion& operator=(const QtSettingsDiversion&) = delete;

    void DivertIfLocked();

private:
    QString m_userPath;
    std::unique_ptr<QTemporaryDir> m_aside;
};
