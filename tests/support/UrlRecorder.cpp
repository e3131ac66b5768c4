/*
 * Registers this object as the desktop handler for six URL schemes, so QDesktopServices::openUrl
 * on any of them calls record() instead of opening anything; the destructor unregisters all six.
 * Addresses come back in the order they were recorded.
 */
#include "support/UrlRecorder.h"

#include <QDesktopServices>

namespace {
const QStringList schemes{QStringLiteral("http"),       QStringLiteral("https"),
                          QStringLiteral("file"),       QStringLiteral("ftp"),
                          QStringLiteral("javascript"), QStringLiteral("mailto")};
} // namespace

UrlRecorder::UrlRecorder() {
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "record");
}

UrlRecorder::~UrlRecorder() {
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QStringList UrlRecorder::addresses() const {
    QStringList texts;
    for (const QUrl& url : m_urls)
        texts << url.toString(QUrl::FullyEncoded);
    return texts;
}

void UrlRecorder::record(const QUrl& url) {
    m_urls.append(url);
}
