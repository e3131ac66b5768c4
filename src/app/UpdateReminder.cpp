#include "app/UpdateReminder.h"

#include "format/FieldEncoding.h"
#include "ui/common/MessageBoxes.h"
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
    if (stored.isEmpty()) {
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
    const bool check = AskYesNo(nullptr, QStringLiteral("There maybe an update to this software "
                                                        "available\rDo you want to check for an "
                                                        "update?"));
    store.setValue(key, EncodeText(DayText(today)));
    if (check)
        OpenVendorPage(PageKey::DownloadWebPage);
}
