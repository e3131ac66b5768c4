/*
 * Opens addresses, and vendor pages by key, in the desktop's default handler.
 */
#include "web/WebLauncher.h"

#include "web/VendorSite.h"

#include <QDesktopServices>
#include <QUrl>

void OpenAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address));
}

void OpenVendorPage(const QString& pageKey) {
    OpenAddress(VendorPageAddress(pageKey));
}
