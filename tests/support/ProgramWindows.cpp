/*
 * Finds, lists and deletes the program's windows, counting only top-level widgets with no parent
 * widget. Listing keeps the visible ones whose object name starts with "frm", sorted so tests can
 * compare whole lists.
 */
#include "support/ProgramWindows.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

// Windows without a parent: menus and other popups belong to their window and go with it.
QList<QWidget*> OwnerlessWindows() {
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    return windows;
}

} // namespace

QWidget* ProgramWindow(const QString& objectName) {
    for (QWidget* window : OwnerlessWindows()) {
        if (window->objectName() == objectName)
            return window;
    }
    return nullptr;
}

QStringList VisibleProgramWindows() {
    QStringList names;
    for (const QWidget* window : OwnerlessWindows()) {
        if (window->isVisible() && window->objectName().startsWith(u"frm"))
            names << window->objectName();
    }
    names.sort();
    return names;
}

void DeleteProgramWindows() {
    // Deferred deletes are flushed before, so windows closed with deleteLater are gone first, and
    // after, for any that deleting the others posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QPointer, because deleting one window can delete another listed one; its pointer then reads
    // null, and deleting null does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : OwnerlessWindows())
        windows << window;
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
