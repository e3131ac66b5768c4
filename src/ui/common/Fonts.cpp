#include "ui/common/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

namespace {

// A face the machine lacks would send Qt through its search for a stand-in on every font made
// from it, so each named face is looked up once and, where missing, replaced by the desktop's
// default face.
QString InstalledFamily(const QString& family) {
    static QHash<QString, QString> installed;
    auto found = installed.constFind(family);
    if (found == installed.cend()) {
        found = installed.insert(family, QFontDatabase::hasFamily(family)
                                             ? family
                                             : QFontInfo(QGuiApplication::font()).family());
    }
    return *found;
}

} // namespace

QFont MakeFont(const QString& family, qreal pointSize, FontStyle style) {
    QFont font(InstalledFamily(family));
    font.setPointSizeF(pointSize);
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
