#pragma once

#include <QFont>
#include <QString>

enum class FontStyle { Regular, Bold, Underlined, BoldUnderlined };

// A font as the layouts name them. Where the machine lacks the face, DejaVu Sans, a face of
// similar width, stands in for it at the designed size and style, whatever the desktop's face.
QFont MakeFont(const QString& family, qreal pointSize, FontStyle style = FontStyle::Regular);
QFont Verdana(qreal pointSize, FontStyle style = FontStyle::Regular);
QFont MsSansSerif(qreal pointSize, FontStyle style = FontStyle::Regular);
