#include "app/Application.h"
#include "app/SingleInstance.h"
#include "format/ReadingFileCodec.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// A PID that belonged to a process which has ended.
qint64 DeadProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 id = process.processId();
    process.waitForFinished();
    return id;
}

// A reading file for Ann, born 21 March 1980, at path.
void WriteAnnsReading(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !WriteReadingFile(file, SavedReading{QStringLiteral("Ann"), QStringLiteral("Female"),
                                             QStringLiteral("March"), QStringLiteral("21"),
                                             QStringLiteral("1980")}))
        qFatal("cannot write %s", qPrintable(path));
}

qint64 LockOwner(const QString& lockPath) {
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

enum class Platform { Offscreen, None };

// One copy of the real program, started headless in its own runtime and settings folders, which
// is also its working folder, with the box answerer loaded so that its windows and boxes can be
// followed.
class ProgramRun {
public:
    explicit ProgramRun(const QString& home, const QStringList& arguments = {},
                        Platform platform = Platform::Offscreen) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (platform == Platform::Offscreen) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SOLVANE_TEST_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("solvaneboxanswerer"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(home);
        m_process.start(QStringLiteral(SOLVANE_EXECUTABLE), arguments);
    }

    ~ProgramRun() {
        m_process.kill();
        m_process.waitForFinished();
    }

    QProcess& process() { return m_process; }

    // The lines reported so far.
    QStringList lines() {
        m_output += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_output.split(u'\n', Qt::SkipEmptyParts);
    }

    QString errors() { return QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_output;
};

constexpr int stillRunning = -1;
// What the box answerer reports once the entry window shows.
const QString entryShown = QStringLiteral("window frmMain");

} // namespace

Q_DECLARE_METATYPE(Platform)

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void secondHolderIsRefused();
    void staleLockIsTakenOver();
    void unusableLockFolderIsNoOtherCopy();
    void startWithReadingFileShowsItsDetails();
    void startShowsEntryAndSupportWindowEndsIt();
    void realProgramRunsOnce();
    void commandLine_data();
    void commandLine();
};

void StartupTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Static, so that it outlives the lock the program holds until it ends.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(SingleInstanceLock::DefaultLockFilePath(),
             runtime.filePath(QCoreApplication::applicationName() + ".lock"));
}

void StartupTest::secondHolderIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    auto first = std::make_unique<SingleInstanceLock>(path);
    QVERIFY(first->tryAcquire());
    QVERIFY(first->tryAcquire());
    SingleInstanceLock second(path);
    QVERIFY(!second.tryAcquire());
    first.reset();
    QVERIFY(second.tryAcquire());
}

void StartupTest::staleLockIsTakenOver() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(DeadProcessId()) + "\nsolvane\n" +
                QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();

    SingleInstanceLock lock(path);
    QVERIFY(lock.tryAcquire());
    QCOMPARE(LockOwner(path), QCoreApplication::applicationPid());
}

void StartupTest::unusableLockFolderIsNoOtherCopy() {
    QTemporaryDir folder;
    SingleInstanceLock lock(folder.filePath(QStringLiteral("missing/solvane.lock")));
    QVERIFY(lock.tryAcquire());
}

void StartupTest::startWithReadingFileShowsItsDetails() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ann.zod"));
    WriteAnnsReading(path);
    ModalDriver driver;

    QVERIFY(StartApplication(path));
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmSignDetails")});
    QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
    QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lblName"))->text(),
             QStringLiteral("Ms. Ann"));
    QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lblStarSign"))->text(),
             QStringLiteral("Aries"));
    QCOMPARE(driver.messageTexts(), QStringList());
    DeleteProgramWindows();
}

void StartupTest::startShowsEntryAndSupportWindowEndsIt() {
    UrlRecorder recorder;
    ModalDriver driver;
    driver.answerMessageBox(QMessageBox::No);
    QVERIFY(StartApplication());
    QVERIFY(QFile::exists(SingleInstanceLock::DefaultLockFilePath()));
    QPointer<QWidget> entry = ProgramWindow(QStringLiteral("frmMain"));
    QVERIFY(entry);
    QVERIFY(entry->isVisible());

    bool supportShown = false;
    QTimer::singleShot(0, [&] {
        entry->windowHandle()->close();
        QWidget* support = ProgramWindow(QStringLiteral("frmNagScreen2"));
        supportShown = support && support->isVisible();
        if (!supportShown) {
            QCoreApplication::exit(2);
            return;
        }
        QTest::mouseClick(support->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
    });
    // Only reached if Exit failed to end the loop: fail instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(30000);

    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(supportShown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
}

void StartupTest::realProgramRunsOnce() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString lockPath = home.filePath(QStringLiteral("solvane.lock"));

    auto first = std::make_unique<ProgramRun>(home.path());
    QVERIFY2(first->process().waitForStarted(), qPrintable(first->process().errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(first->lines().contains("window frmMain"),
                              qPrintable(first->errors()), 30000);
    QVERIFY(QFile::exists(lockPath));

    // A second copy, with or without a reading file to open, shows its box, ends once it is
    // answered, and never shows a window.
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    for (const QStringList& arguments : {QStringList(), QStringList{QStringLiteral("ann.zod")}}) {
        ProgramRun second(home.path(), arguments);
        QVERIFY(second.process().waitForFinished(30000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.process().exitCode() == 0, qPrintable(second.errors()));
        QCOMPARE(second.lines(),
                 QStringList{"box Information Solvane: Application is already running"});
    }
    QCOMPARE(first->process().state(), QProcess::Running);
    QCOMPARE(LockOwner(lockPath), first->process().processId());
    QVERIFY(!first->lines().contains("box Information Solvane: Application is already running"));

    // A copy that crashed leaves its lock behind; the next start takes it over.
    first->process().kill();
    QVERIFY(first->process().waitForFinished());
    QVERIFY(QFile::exists(lockPath));
    ProgramRun third(home.path());
    QTRY_VERIFY2_WITH_TIMEOUT(third.lines().contains("window frmMain"), qPrintable(third.errors()),
                              30000);
    QCOMPARE(third.process().state(), QProcess::Running);
}

void StartupTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Platform>("platform");
    // The first lines the program reports (windows and boxes) or prints.
    QTest::addColumn<QStringList>("output");
    // stillRunning: the program goes on once it has shown them.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");

    QTest::newRow("no argument") << QStringList() << Platform::Offscreen << QStringList{entryShown}
                                 << stillRunning << QString();
    QTest::newRow("a reading") << QStringList{QStringLiteral("ann.zod")} << Platform::Offscreen
                               << QStringList{entryShown, QStringLiteral("window frmSignDetails")}
                               << stillRunning << QString();
    // Read as Open reads a file it cannot read: every field empty, so Proceed asks for a name.
    QTest::newRow("a missing file")
        << QStringList{QStringLiteral("missing.zod")} << Platform::Offscreen
        << QStringList{entryShown,
                       QStringLiteral("box Information Solvane: Please Enter Your Name")}
        << stillRunning << QString();
    QTest::newRow("an upper-case extension")
        << QStringList{QStringLiteral("ann.ZOD")} << Platform::Offscreen
        << QStringList{entryShown, QStringLiteral("box Critical Solvane: Please Check The File.")}
        << stillRunning << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Platform::None
                               << QStringList{QStringLiteral("Solvane 2.05")} << 0 << QString();
    QTest::newRow("--help")
        << QStringList{QStringLiteral("--help")} << Platform::None
        << QStringList{QStringLiteral("Usage: " SOLVANE_EXECUTABLE " [options] [file]"),
                       QStringLiteral("Sun sign readings you can print and save.")}
        << 0 << QString();
    QTest::newRow("an unknown option")
        << QStringList{QStringLiteral("--frobnicate"), QStringLiteral("ann.zod")}
        << Platform::Offscreen << QStringList() << 1
        << QStringLiteral("solvane: Unknown option 'frobnicate'.\n");
}

void StartupTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Platform, platform);
    QFETCH(QStringList, output);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    WriteAnnsReading(home.filePath(QStringLiteral("ann.ZOD")));

    ProgramRun run(home.path(), arguments, platform);
    QVERIFY2(run.process().waitForStarted(), qPrintable(run.process().errorString()));
    if (exitCode == stillRunning) {
        QTRY_COMPARE_WITH_TIMEOUT(run.lines().mid(0, output.size()), output, 30000);
        QCOMPARE(run.process().state(), QProcess::Running);
        return;
    }
    QVERIFY(run.process().waitForFinished(30000));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.errors(), errors);
    QCOMPARE(run.process().exitCode(), exitCode);
    QCOMPARE(run.lines().mid(0, output.size()), output);
    // Ended at the command line: no window was made.
    QVERIFY(!run.lines().contains(entryShown));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
