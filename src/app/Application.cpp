#include "app/Application.h"

#include "app/EndApplication.h"
#include "app/ReadingHandOver.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "app/UpdateReminder.h"
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "kit/GroupBoxFrame.h"
#include "kit/MessageBoxes.h"

#include <QApplication>

bool StartApplication(const QStringList& readingFiles) {
    InstallTranslations();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopEntryId));
    // Held until the process ends.
    static SingleInstanceLock lock;
    if (!lock.tryAcquire()) {
        // The running copy opens the files; a copy that cannot be reached is only named.
        if (!readingFiles.isEmpty() && ReadingHandOver::SendReadings(readingFiles))
            return false;
        ShowInformation(
            nullptr, QCoreApplication::translate("Application", "Application is already running"));
        EndApplication();
        return false;
    }
    // Hand-overs between windows may leave no window visible for a moment; the program ends
    // only through EndApplication.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* flow = new WindowFlow(TheReading(), qApp);
    // Files from later starts wait for the entry window and for any box the start shows. Without
    // a socket the program still runs; later starts then say that it does.
    auto* handOver = new ReadingHandOver(ReadingHandOver::DefaultServerPath(), qApp);
    QObject::connect(handOver, &ReadingHandOver::readingArrived, flow,
                     &WindowFlow::OpenHandedReading);
    handOver->listen();
    UpdateReminder();
    ReadGroupBoxFrameOnce();
    flow->ShowEntryWindow(readingFiles.value(0));
    handOver->enqueue(readingFiles.mid(1));
    return true;
}

bool StartApplication(const QString& readingFile) {
    return StartApplication(readingFile.isEmpty() ? QStringList() : QStringList{readingFile});
}
