#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class frmMain;
class frmNagScreen2;
class frmSignDetails;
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
    frmNagScreen2* LoadSupportWindow();

    Reading& m_reading;
    QPointer<frmMain> m_entry;
    QPointer<frmSignDetails> m_details;
    QPointer<frmNagScreen2> m_support;
};
