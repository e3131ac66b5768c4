/*
 * Ends the program: closes every top-level window, then leaves the event loop with code 0.
 */
#include "app/EndApplication.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {
bool ending = false;
} // namespace

void EndApplication() {
    if (ending)
        return;
    ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // QPointer skips any window deleted while an earlier one was closing.
    for (const QPointer<QWidget> window : windows) {
        if (window)
            window->close();
    }
    QCoreApplication::exit(0);
    ending = false;
}

bool ApplicationEnding() {
    return ending;
}
