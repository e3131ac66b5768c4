/*
 * Each setter changes one role on a copy of the widget's palette and sets the copy back, so the
 * widget's other colours stay as they are.
 */
#include "ui/common/WidgetColors.h"

#include <QPalette>
#include <QWidget>

void SetTextColor(QWidget* widget, OleColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    widget->setPalette(palette);
}

void SetBackgroundColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without auto-fill, a plain widget does not paint its Window colour at all.
    widget->setAutoFillBackground(true);
}
