#include "kit/LinkLabel.h"

#include "kit/HandCursor.h"
#include "web/WebLauncher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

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
    if (!testAttribute(Qt::WA_SetCursor))
        setCursor(HandCursor());
    QLabel::enterEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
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

// A label that can take the focus lays its text out in a text document, which costs start-up
// time. A single line that fits at the top of an unwrapped, unframed label comes out the same
// drawn as a plain label draws it; any other case, and any label under a style sheet, is left to
// the label's own painting.
bool LinkLabel::DrawsAsPlainLabel() const {
    const QString shown = text();
    const bool oneLine = std::none_of(shown.begin(), shown.end(), [](QChar character) {
        return character == u'\n' || character == u'\t' || character == QChar::LineSeparator ||
               character == QChar::ParagraphSeparator;
    });
    return oneLine && !style()->inherits("QStyleSheetStyle") && (alignment() & Qt::AlignTop) &&
           !wordWrap() && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           fontMetrics().horizontalAdvance(shown) <= contentsRect().width();
}

// A label that takes the focus makes its text document when it is polished. One drawn plainly
// needs it only once it has the focus, and then makes it itself.
bool LinkLabel::event(QEvent* event) {
    if (event->type() != QEvent::Polish || !DrawsAsPlainLabel())
        return QLabel::event(event);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool handled = QLabel::event(event);
    setFocusPolicy(policy);
    return handled;
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    if (DrawsAsPlainLabel()) {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        const Qt::LayoutDirection direction =
            text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags =
            QStyle::visualAlignment(direction, alignment()) |
            (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                              foregroundRole());
    } else {
        QLabel::paintEvent(event);
    }
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // A label whose box runs past its window's edge still shows its whole focus frame.
    option.rect &= visibleRegion().boundingRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
