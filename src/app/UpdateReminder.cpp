#include "app/UpdateReminder.h"

#include "core/SettingsLock.h"
#include "core/format/FieldEncoding.h"
#include "kit/MessageBoxes.h"
#include "web/PageKey.h"
#include "web/WebLauncher.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

// Offers closer than this many days to the last one, either way, are not made.
constexpr qint64 QuietDays = 14;

QString DayText(QDate day) {
    return day.toString(Qt::ISODate);
}

} // namespace

void UpdateReminder(QDate today) {
    QSettings store(QSettings::UserScope, QCoreApplication::applicationName());
    if (store.status() != QSettings::NoError)
        return;
    store.beginGroup(QStringLiteral("Settings"));
    const QString key = EncodeText(QStringLiteral("Duration"));
    const QString stored = DecodeText(store.value(key).toString());
    // A store whose lock cannot be had is skipped, as a read-only one is: the offer may then
    // come again at a later start.
    if (stored.isEmpty()) {
        if (SettingsLockFree(store.fileName()))
            store.setValue(key, EncodeText(DayText(today)));
        return;
    }
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days >= -QuietDays && days <= QuietDays)
        return;
    // QMessageBox breaks the line at a lone carriage return as it does at a line feed.
    const bool check =
        AskYesNo(nullptr, QCoreApplication::translate(
                              "UpdateReminder", "There maybe an update to this software "
                                                "available\rDo you want to check for an update?"));
    if (SettingsLockFree(store.fileName()))
        store.setValue(key, EncodeText(DayText(today)));
    if (check)
        OpenVendorPage(PageKey::DownloadWebPage);
}
