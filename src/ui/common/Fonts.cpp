#include "ui/common/Fonts.h"

QFont MakeFont(const QString& family, qreal pointSize, FontStyle style) {
    QFont font(family);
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
