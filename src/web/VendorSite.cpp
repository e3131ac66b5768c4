/*
 * Derives each vendor address from the configured base SOLVANE_VENDOR_SITE, down to the ssd.php
 * page address with the page key appended.
 */
#include "web/VendorSite.h"

#include <QCoreApplication>
#include <QUrl>

QString VendorSite() {
    return QStringLiteral(SOLVANE_VENDOR_SITE);
}

QString VendorHost() {
    return QUrl(VendorSite()).host();
}

QString VendorSiteWithoutScheme() {
    const QString site = VendorSite();
    const qsizetype schemeEnd = site.indexOf(u"://");
    return schemeEnd < 0 ? site : site.mid(schemeEnd + 3);
}

QString VendorTagline() {
    return QCoreApplication::translate("VendorSite", "The Web's Most Popular Discussion Forum");
}

QString VendorProgramFolder() {
    return VendorSite() + QStringLiteral("/solvane/");
}

QString VendorPageAddress(const QString& pageKey) {
    return VendorProgramFolder() + QStringLiteral("ssd.php?page=") + pageKey;
}
