#include "app/Application.h"

#include "app/EndApplication.h"
#include "app/SingleInstance.h"
#include "app/UpdateReminder.h"
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "ui/common/GroupBoxFrame.h"
#include "ui/common/MessageBoxes.h"

#include <QApplication>

bool StartApplication(const QString& readingFile) {
    // Held until the process ends.
    static SingleInstanceLock lock;
    if (!lock.tryAcquire()) {
        ShowInformation(nullptr, QStringLiteral("Application is already running"));
        EndApplication();
        return false;
    }
    // Hand-overs between windows may leave no window visible for a moment; the program ends
    // only through EndApplication.
    QApplication::setQuitOnLastWindowClosed(false);
    UpdateReminder();
    ReadGroupBoxFrameOnce();
    auto* flow = new WindowFlow(TheReading(), qApp);
    flow->ShowEntryWindow(readingFile);
    return true;
}
