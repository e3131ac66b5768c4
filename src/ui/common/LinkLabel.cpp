/*
 * A plain-text label that works as a link. It is underlined, reached by Tab and shows a hand
 * pointer. It emits clicked on a left press and release inside it, or on Space, Return or Enter.
 * OpenOnClick ties clicked to opening a vendor page, and paintEvent adds a focus frame while the
 * label has focus.
 */
#include "ui/common/LinkLabel.h"

#include "ui/common/HandCursor.h"
#include "web/WebLauncher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(const QString& objectName, const QString& text, const QFont& font,
                     QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    QFont underlined = font;
    underlined.setUnderline(true);
    setFont(underlined);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text);
}

void LinkLabel::OpenOnClick(const QString& pageKey) {
    connect(this, &LinkLabel::clicked, this, [pageKey] { OpenVendorPage(pageKey); });
}

// The hand is drawn when the pointer first comes over a link, not while the window is built.
void LinkLabel::enterEvent(QEnterEvent* event) {
    // The first setCursor sets WA_SetCursor, so the hand is drawn only on the first entry. A
    // cursor set from elsewhere is kept.
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(HandCursor());
    QLabel::enterEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, a press with another button, or a release without a press gives
    // no click. m_pressed is cleared either way, so every click needs its own press.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // clicked is emitted after QLabel has handled the release, so any slot runs last.
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit clicked();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // A label whose box runs past its window's edge still shows its whole focus frame.
    option.rect &= visibleRegion().boundingRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
