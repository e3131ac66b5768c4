#include "app/WindowFlow.h"

#include "app/EndApplication.h"
#include "ui/about/AboutBox.h"
#include "ui/details/SignDetailsWindow.h"
#include "ui/entry/EntryWindow.h"
#include "ui/reportwindow/ReportWindow.h"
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
    m_entry = entry;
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
    m_details = details;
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

// A handed-over reading (it never arrives while a modal window is open):
//   entry window shown   -> Open on it with that file chosen
//   details window shown -> it closes without the support window; a new entry window opens
//                           the file
//   support window shown -> hidden; a new entry window opens the file
// Then the window that shows the outcome comes to the front and takes the focus.
void WindowFlow::OpenHandedReading(const QString& path) {
    if (m_entry && m_entry->isVisible()) {
        m_entry->OpenReadingFile(path);
    } else {
        if (m_details && m_details->isVisible()) {
            disconnect(m_details, &SignDetailsWindow::unloaded, this, nullptr);
            m_details->close();
        }
        ShowEntryWindow(path);
        HideSupportWindow();
    }
    QWidget* shown = m_details && m_details->isVisible() ? static_cast<QWidget*>(m_details)
                                                         : static_cast<QWidget*>(m_entry);
    if (shown && shown->isVisible()) {
        shown->raise();
        shown->activateWindow();
    }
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
