#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class EntryWindow;
class SignDetailsWindow;
class SupportWindow;
struct Reading;

// Decides which window follows which. Windows only say what happened; every hand-over of the
// program is wired here, in one table.
class WindowFlow : public QObject {
    Q_OBJECT

public:
    explicit WindowFlow(Reading& reading, QObject* parent = nullptr);

    // The entry window; with a reading file, Open on it as if the file had been chosen.
    void ShowEntryWindow(const QString& readingFile = QString());

    // A reading file handed over by a second start, or a further file of the command line:
    // opened as Open opens it, in place of the reading on screen.
    void OpenHandedReading(const QString& path);

private:
    void ShowDetailsWindow();
    void ShowSupportWindow();
    void HideSupportWindow();
    SupportWindow* LoadSupportWindow();

    Reading& m_reading;
    QPointer<EntryWindow> m_entry;
    QPointer<SignDetailsWindow> m_details;
    QPointer<SupportWindow> m_support;
};
