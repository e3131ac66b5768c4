#include "app/WindowFlow.h"

#include "app/EndApplication.h"
#include "ui/about/AboutBox.h"
#include "ui/details/SignDetailsWindow.h"
#include "ui/entry/EntryWindow.h"
#include "ui/report/ReportWindow.h"
#include "ui/support/SupportWindow.h"

WindowFlow::WindowFlow(Reading& reading, QObject* parent)
    : QObject(parent)
    , m_reading(reading) {}

// Entry window:
//   Proceed            -> details window, nothing else
//   Open               -> details window; its unload showed the support window, hide it again
//   any other close    -> support window
//   a file at start    -> Open with that file chosen, as above
void WindowFlow::ShowEntryWindow(const QString& readingFile) {
    auto* entry = new EntryWindow(m_reading);
    connect(entry, &EntryWindow::proceeded, this, &WindowFlow::ShowDetailsWindow);
    connect(entry, &EntryWindow::unloaded, this, [this](bool proceedPressed) {
        if (!proceedPressed)
            ShowSupportWindow();
    });
    connect(entry, &EntryWindow::openDone, this, &WindowFlow::HideSupportWindow);
    entry->show();
    if (!readingFile.isEmpty())
        entry->OpenReadingFile(readingFile);
}

// Details window:
//   Print, About       -> modal over the details window, then back to it
//   Back (button)      -> entry window
//   Back (menu)        -> entry window; its unload showed the support window, hide it again
//   Exit, any close    -> support window
void WindowFlow::ShowDetailsWindow() {
    auto* details = new SignDetailsWindow(m_reading);
    connect(details, &SignDetailsWindow::printRequested, this, [this, details] {
        ReportWindow report(m_reading, details);
        report.exec();
    });
    connect(details, &SignDetailsWindow::aboutRequested, this, [details] {
        AboutBox about(details);
        about.exec();
    });
    connect(details, &SignDetailsWindow::backRequested, this, [this] {
        ShowEntryWindow();
        HideSupportWindow();
    });
    connect(details, &SignDetailsWindow::unloaded, this, [this](bool backPressed) {
        if (!backPressed)
            ShowSupportWindow();
    });
    details->show();
}

// Support window: Exit or close -> the program ends.
void WindowFlow::ShowSupportWindow() {
    if (ApplicationEnding())
        return;
    LoadSupportWindow()->show();
}

void WindowFlow::HideSupportWindow() {
    LoadSupportWindow()->hide();
}

SupportWindow* WindowFlow::LoadSupportWindow() {
    if (!m_support) {
        m_support = new SupportWindow;
        connect(m_support, &SupportWindow::exited, this, &EndApplication);
    }
    return m_support;
}
