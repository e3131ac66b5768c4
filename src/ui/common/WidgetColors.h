#pragma once

#include "ui/common/OleColor.h"

#include <QColor>

class QWidget;

// The colour a label, frame caption or check box draws its text in.
void SetTextColor(QWidget* widget, OleColor color);

// Makes the widget paint its whole area in this colour.
void SetBackgroundColor(QWidget* widget, const QColor& color);
