#include "app/Application.h"

#include "app/EndApplication.h"
#include "app/ReadingHandOver.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "app/UpdateReminder.h"
#include "app/WindowFlow.h"
#include "core/Reading.h"
#include "core/format/FileNames.h"
#include "kit/GroupBoxFrame.h"
#include "kit/MessageBoxes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

// How long a second start waits for a running copy that does not answer to end, before it says
// that its readings could not be handed over.
constexpr int runningCopyEndMs = 10000;
constexpr int retryMs = 100;

// Hands the files to the running copy. Those it does not answer for are the second start's own
// again once the running copy has ended (it was closing, or crashed); until then they are sent
// again, for a copy that has only just started may not listen yet. Returns the files left to
// open here, or nothing, after a box naming them, when the running copy stays and never answers.
QStringList HandOver(SingleInstanceLock& lock, const QStringList& readingFiles) {
    QStringList left = ReadingHandOver::SendReadings(readingFiles);
    const QDeadlineTimer deadline(runningCopyEndMs);
    while (!left.isEmpty()) {
        if (lock.tryAcquire())
            return left;
        if (deadline.hasExpired()) {
            QStringList names;
            for (const QString& file : left)
                names << DisplayedFileName(AbsoluteFileName(file));
            ShowError(nullptr, QCoreApplication::translate(
                                   "Application", "Solvane is running but does not answer, so "
                                                  "these readings could not be handed to it:\n\n%1")
                                   .arg(names.join(u'\n')));
            return {};
        }
        QThread::msleep(retryMs);
        left = ReadingHandOver::SendReadings(left);
    }
    return {};
}

} // namespace

bool StartApplication(const QStringList& readingFiles) {
    InstallTranslations();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopEntryId));
    // Held until the process ends.
    static SingleInstanceLock lock;
    QStringList toOpen = readingFiles;
    if (!lock.tryAcquire()) {
        if (readingFiles.isEmpty()) {
            ShowInformation(nullptr, QCoreApplication::translate("Application",
                                                                 "Application is already running"));
        } else {
            toOpen = HandOver(lock, readingFiles);
        }
        if (toOpen.isEmpty()) {
            EndApplication();
            return false;
        }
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
    flow->ShowEntryWindow(toOpen.value(0));
    handOver->enqueue(toOpen.mid(1));
    return true;
}

bool StartApplication(const QString& readingFile) {
    return StartApplication(readingFile.isEmpty() ? QStringList() : QStringList{readingFile});
}
