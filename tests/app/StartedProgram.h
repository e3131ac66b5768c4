#pragma once

#include "core/format/ReadingFileCodec.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <functional>

// Copies of the real program started by the tests, and the reading files they are given.

// A PID that belonged to a process which has ended.
qint64 DeadProcessId();

void WriteReading(const QString& path, const SavedReading& saved);
// A reading file for Ann, born 21 March 1980 (Aries), at path.
void WriteAnnsReading(const QString& path);
// A reading file for Bob, born 5 August 1975 (Leo), at path.
void WriteBobsReading(const QString& path);

// The process number written in the lock file at lockPath; 0 when there is none.
qint64 LockOwner(const QString& lockPath);

// The name line of the details window on screen in this process, empty when none is.
QString ShownReadingName();

// Records the name of every reading a details window of this process shows, in order.
class ShownReadings : public QObject {
public:
    ShownReadings();
    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

enum class Platform { Offscreen, None, X11 };

// The X server of Platform::X11, such as ":99".
extern QString x11Display;

// What the box answerer reports once the entry window shows.
extern const QString entryShown;

// One copy of the real program, started headless in its own runtime and settings folders, which
// is also its working folder, with the box answerer loaded so that its windows and boxes can be
// followed.
class ProgramRun {
public:
    // runtime: the folder of the single-copy lock and the hand-over socket, home unless given.
    // program: what is started, the program itself unless given (a shell that starts it, say).
    explicit ProgramRun(const QString& home, const QStringList& arguments = {},
                        Platform platform = Platform::Offscreen, const QString& runtime = QString(),
                        const std::function<void()>& inChild = {},
                        const QProcessEnvironment& extra = {},
                        const QString& program = QStringLiteral(SOLVANE_EXECUTABLE));
    ~ProgramRun();

    QProcess& process() { return m_process; }

    // The lines reported so far.
    QStringList lines();

    // What it printed on standard error so far.
    QString errors();

private:
    QProcess m_process;
    QStringDecoder m_outputDecoder{QStringDecoder::Utf8};
    QStringDecoder m_errorsDecoder{QStringDecoder::Utf8};
    QString m_output;
    QString m_errors;
};
