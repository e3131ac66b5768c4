#include "app/Application.h"

#include "app/SingleInstance.h"
#include "app/UpdateReminder.h"
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {
bool ending = false;
} // namespace

bool StartApplication() {
    static SingleInstanceLock lock;
    if (!lock.tryAcquire()) {
        ShowInformation(nullptr, QStringLiteral("Application is already running"));
        EndApplication();
        return false;
    }
    UpdateReminder();
    static WindowFlow flow(TheReading());
    flow.ShowEntryWindow();
    return true;
}

void EndApplication() {
    if (ending)
        return;
    ending = true;
    const QWidgetList windows = QApplication::topLevelWidgets();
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
