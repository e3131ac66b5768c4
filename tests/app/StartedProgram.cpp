/*
 * Helpers for tests that start real copies of the program: reading files to hand them, lock-file
 * and dead-PID probes, and watchers of the details window in this process. ProgramRun builds each
 * copy's environment from the system's, the extra values, the chosen platform and the home folder,
 * then loads the box answerer, starts the copy and kills it on destruction. lines() and errors()
 * keep everything read so far across calls.
 */
#include "StartedProgram.h"

#include "ChildSetUp.h"
#include "support/ProgramWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

QString x11Display;
const QString entryShown = QStringLiteral("window frmMain");

// The PID is read before waitForFinished because QProcess reports 0 once no process is running.
qint64 DeadProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

// Any open or write failure ends the whole test run, so no test goes on without its reading.
void WriteReading(const QString& path, const SavedReading& saved) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !WriteReadingFile(file, saved))
        qFatal("cannot write %s", qPrintable(path));
}

void WriteAnnsReading(const QString& path) {
    WriteReading(path, SavedReading{QStringLiteral("Ann"), QStringLiteral("Female"),
                                    QStringLiteral("March"), QStringLiteral("21"),
                                    QStringLiteral("1980")});
}

void WriteBobsReading(const QString& path) {
    WriteReading(path, SavedReading{QStringLiteral("Bob"), QStringLiteral("Male"),
                                    QStringLiteral("August"), QStringLiteral("5"),
                                    QStringLiteral("1975")});
}

// A first line "4242\n" gives 4242; a missing file, or a line that is not a number, gives 0.
qint64 LockOwner(const QString& lockPath) {
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

// Empty when no frmSignDetails window exists or it is hidden.
QString ShownReadingName() {
    QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
    if (!details || !details->isVisible())
        return {};
    return details->findChild<QLabel*>(QStringLiteral("lblName"))->text();
}

ShownReadings::ShownReadings() {
    // Filtering at application level also sees windows created later.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ShownReadings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->objectName() == QStringLiteral("frmSignDetails"))
        names << watched->findChild<QLabel*>(QStringLiteral("lblName"))->text();
    return false;
}

ProgramRun::ProgramRun(const QString& home, const QStringList& arguments, Platform platform,
                       const QString& runtime, const std::function<void()>& inChild,
                       const QProcessEnvironment& extra, const QString& program) {
    // Extra overrides the system values; the inserts below override extra again, except
    // XDG_CONFIG_HOME, which extra keeps.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : extra.keys())
        environment.insert(name, extra.value(name));
    if (platform == Platform::Offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else if (platform == Platform::X11) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), x11Display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    } else {
        // Platform::None clears every display setting, leaving the choice to Qt's default.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
    }
    // An empty runtime puts the lock and hand-over socket in home.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.isEmpty() ? home : runtime);
    environment.insert(QStringLiteral("HOME"), home);
    if (!extra.contains(QStringLiteral("XDG_CONFIG_HOME")))
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    // Made absolute here: on Windows a path without a drive letter would be read on the drive of
    // the copy's working folder, which need not be this process's.
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                       QFileInfo(QStringLiteral(SOLVANE_TEST_PLUGINS)).absoluteFilePath());
    // The box answerer plugin, found through QT_PLUGIN_PATH, reports windows and boxes on standard
    // output.
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                       QStringLiteral("solvaneboxanswerer"));
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(home);
    // Set before start, since the modifier only applies to a process started afterwards.
    SetUpChild(m_process, inChild);
    m_process.start(program, arguments);
}

ProgramRun::~ProgramRun() {
    // Waiting after the kill keeps the copy from outliving the test object.
    m_process.kill();
    m_process.waitForFinished();
}

// Returns every line since start, not only new ones; "a\r\n\nb" gives a and b, with empty lines
// dropped.
QStringList ProgramRun::lines() {
    // A character may arrive split over two reads.
    m_output += m_outputDecoder.decode(m_process.readAllStandardOutput());
    // A Windows program ends its lines with CR LF.
    return m_output.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

QString ProgramRun::errors() {
    m_errors += m_errorsDecoder.decode(m_process.readAllStandardError());
    return m_errors;
}
