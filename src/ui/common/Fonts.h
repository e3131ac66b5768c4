#pragma once

#include <QFont>
#include <QString>

enum class FontStyle { Regular, Bold, Underlined, BoldUnderlined };

// A font as the layouts name them; where the face is missing, Qt picks a close one.
QFont MakeFont(const QString& family, qreal pointSize, FontStyle style = FontStyle::Regular);
QFont Verdana(qreal pointSize, FontStyle style = FontStyle::Regular);
QFont MsSansSerif(qreal pointSize, FontStyle style = FontStyle::Regular);
