/*
 * Wires two triggers to one clearing step: the box's textChanged signal and an event filter on its
 * viewport that clears on mouse presses, double-clicks, moves and releases.
 */
#include "report/ClipboardGuard.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QTextEdit>

namespace {

void ClearClipboard() {
    QGuiApplication::clipboard()->clear();
}

} // namespace

ClipboardGuard::ClipboardGuard(QTextEdit* box)
    : QObject(box) {
    connect(box, &QTextEdit::textChanged, this, &ClearClipboard);
    // A QTextEdit's mouse events arrive at its viewport, not at the box itself, so the filter is
    // installed there.
    box->viewport()->installEventFilter(this);
}

bool ClipboardGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        ClearClipboard();
        break;
    default:
        break;
    }
    // The base filter returns false, so every event still reaches the box after the clipboard is
    // cleared.
    return QObject::eventFilter(watched, event);
}
