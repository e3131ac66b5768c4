#include "kit/Fonts.h"

#include "kit/StandInFace.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// The windows are laid out for faces of Verdana's width. Where the machine lacks a designed face,
// DejaVu Sans (which the package depends on, and the Windows installer ships) stands in: it is
// about as wide, whereas the desktop's default face may be far wider and cut texts short in their
// fixed boxes.
const QString standInFamily = QStringLiteral("DejaVu Sans");
// Narrowed a little more, so that the tightest boxes hold their texts whole.
constexpr int standInStretch = 96;

// A face the machine lacks would send Qt through its search for a stand-in on every font made
// from it, so each named face is looked up once.
QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> installed;
    auto found = installed.constFind(family);
    if (found == installed.cend()) {
        const bool present = QFontDatabase::hasFamily(family);
        if (!present)
            ProvideStandInFace();
        found = installed.insert(family, present ? family : standInFamily);
    }
    return *found;
}

} // namespace

QFont MakeFont(const QString& family, qreal pointSize, FontStyle style) {
    const QString installed = InstalledFamily(family);
    QFont font(installed);
    font.setPointSizeF(pointSize);
    if (installed != family)
        font.setStretch(standInStretch);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldUnderlined);
    font.setUnderline(style == FontStyle::Underlined || style == FontStyle::BoldUnderlined);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont Verdana(qreal pointSize, FontStyle style) {
    return MakeFont(QStringLiteral("Verdana"), pointSize, style);
}

QFont MsSansSerif(qreal pointSize, FontStyle style) {
    return MakeFont(QStringLiteral("MS Sans Serif"), pointSize, style);
}
