#pragma once

#include <QString>

// The vendor pages a window can open; each is sent as the address's "page" value.
namespace PageKey {
inline const QString HomePage = QStringLiteral("home-page");
inline const QString HelpWebPage = QStringLiteral("help-web-page");
inline const QString DownloadWebPage = QStringLiteral("download-web-page");
inline const QString Donate = QStringLiteral("donate");
inline const QString CoBrand = QStringLiteral("co-brand");
inline const QString FullyBranded = QStringLiteral("fully-branded");
inline const QString SoftwareCatalogue = QStringLiteral("quorvex");
inline const QString ReferAFriend = QStringLiteral("orvo-refer-a-friend");
} // namespace PageKey
