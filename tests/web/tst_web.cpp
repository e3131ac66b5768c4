/*
 * Qt tests for the vendor web helpers: the configured vendor site, its form without a scheme and
 * its host must agree. Each page key must open exactly one address, the site followed by
 * "/solvane/ssd.php?page=" and the page name, and VendorPageAddress must return that same text. A
 * UrlRecorder made before the open calls collects the addresses they open.
 */
#include "support/UrlRecorder.h"
#include "web/PageKey.h"
#include "web/VendorSite.h"
#include "web/WebLauncher.h"

#include <QTest>
#include <QUrl>

class WebTest : public QObject {
    Q_OBJECT

private slots:
    void vendorSite();
    void openVendorPage_data();
    void openVendorPage();
    void everyOpenOpensAgain();
    void openAddressKeepsEncodedValues();
};

void WebTest::vendorSite() {
    const QString configured = QStringLiteral(SOLVANE_VENDOR_SITE);
    QCOMPARE(VendorSite(), configured);
    // With no trailing slash, appending "/solvane/..." yields a single separator.
    QVERIFY(!VendorSite().endsWith(u'/'));
    const QUrl site(configured);
    QVERIFY(site.isValid());
    // Scheme, "://" and the form without a scheme must rebuild the configured text exactly.
    QCOMPARE(site.scheme() + QStringLiteral("://") + VendorSiteWithoutScheme(), configured);
    // The base address is scheme and host only, so the host is all that follows the scheme.
    QCOMPARE(VendorHost(), VendorSiteWithoutScheme());
    QCOMPARE(VendorHost(), site.host());
}

void WebTest::openVendorPage_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("address");
    const auto row = [](const QString& key, const char* page) {
        // Each row is named after its page text, so a failing row names its page.
        QTest::newRow(page) << key
                            << QStringLiteral(SOLVANE_VENDOR_SITE "/solvane/ssd.php?page=") +
                                   QLatin1String(page);
    };
    row(PageKey::HomePage, "home-page");
    row(PageKey::HelpWebPage, "help-web-page");
    row(PageKey::DownloadWebPage, "download-web-page");
    row(PageKey::Donate, "donate");
    row(PageKey::CoBrand, "co-brand");
    row(PageKey::FullyBranded, "fully-branded");
    // The page text need not follow the key's name.
    row(PageKey::SoftwareCatalogue, "quorvex");
}

void WebTest::openVendorPage() {
    QFETCH(QString, key);
    QFETCH(QString, address);
    UrlRecorder recorder;
    OpenVendorPage(key);
    // A single call must open exactly one address.
    QCOMPARE(recorder.addresses(), QStringList{address});
    QCOMPARE(VendorPageAddress(key), address);
}

void WebTest::everyOpenOpensAgain() {
    UrlRecorder recorder;
    OpenVendorPage(PageKey::HomePage);
    // A repeated open is recorded again rather than merged.
    OpenVendorPage(PageKey::HomePage);
    const QString home = QStringLiteral(SOLVANE_VENDOR_SITE "/solvane/ssd.php?page=home-page");
    QCOMPARE(recorder.addresses(), (QStringList{home, home}));
}

void WebTest::openAddressKeepsEncodedValues() {
    // An address whose values were encoded by the caller reaches the desktop unchanged.
    const QString address =
        QStringLiteral(SOLVANE_VENDOR_SITE "/solvane/ssd.php?page=x&a=b%26c%3Dd%23e%20f%25");
    UrlRecorder recorder;
    OpenAddress(address);
    QCOMPARE(recorder.addresses(), QStringList{address});
}

QTEST_MAIN(WebTest)
#include "tst_web.moc"
