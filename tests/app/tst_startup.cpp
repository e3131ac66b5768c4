#include "app/Application.h"
#include "app/SingleInstance.h"
#include "format/ReadingFileCodec.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
                        Platform platform = Platform::Offscreen,
                        const std::function<void()>& inChild = {}) {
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
        if (inChild)
            m_process.setChildProcessModifier(inChild);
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

// Run in the started copy before the program: no file it writes may grow past zero bytes, as
// on a full disk.
void NothingMoreFits() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Makes folder, owned by uid and with permissions mode.
void MakeFolder(const QString& folder, uid_t uid, mode_t mode) {
    QVERIFY(QDir().mkpath(folder));
    const QByteArray name = QFile::encodeName(folder);
    QCOMPARE(::chown(name.constData(), uid, gid_t(-1)), 0);
    QCOMPARE(::chmod(name.constData(), mode), 0);
}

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
    void leftLockFileIsTakenOver_data();
    void leftLockFileIsTakenOver();
    void lockOnlyInPrivateFolder_data();
    void lockOnlyInPrivateFolder();
    void stuckSettingsNeverStopTheStart_data();
    void stuckSettingsNeverStopTheStart();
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

// Said, never silent: the copy runs, and a warning tells that copies are not counted.
void StartupTest::unusableLockFolderIsNoOtherCopy() {
    QTemporaryDir folder;
    SingleInstanceLock lock(folder.filePath(QStringLiteral("missing/solvane.lock")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("second copy .* not be noticed")));
    QVERIFY(lock.tryAcquire());
    SingleInstanceLock nowhere{QString()};
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("second copy .* not be noticed")));
    QVERIFY(nowhere.tryAcquire());
}

void StartupTest::leftLockFileIsTakenOver_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("junk") << QByteArray("not a lock\n");
    QTest::newRow("binary") << QByteArray("\x00\xFF\x01", 3);
    QTest::newRow("process number zero") << QByteArray("0\nsolvane\n");
    QTest::newRow("dead process") << QByteArray::number(DeadProcessId()) + "\nsolvane\n" +
                                         QSysInfo::machineHostName().toUtf8() + '\n';
}

// A lock file that no living copy holds is taken over, whatever it holds.
void StartupTest::leftLockFileIsTakenOver() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    QFile left(path);
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write(content);
    left.close();

    SingleInstanceLock lock(path);
    QVERIFY(lock.tryAcquire());
    QCOMPARE(LockOwner(path), QCoreApplication::applicationPid());
    SingleInstanceLock second(path);
    QVERIFY(!second.tryAcquire());
}

void StartupTest::lockOnlyInPrivateFolder_data() {
    // Where the runtime folder variable points, relative to a fresh home; empty: unset.
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<uid_t>("runtimeOwner");
    QTest::addColumn<int>("runtimeMode");
    // The owner and permissions of the user's cache folder of the program, made beforehand;
    // a mode of 0: not made.
    QTest::addColumn<uid_t>("cacheOwner");
    QTest::addColumn<int>("cacheMode");
    // "runtime", "cache" or "none": where the lock is.
    QTest::addColumn<QString>("expected");

    const uid_t me = ::geteuid();
    const uid_t other = me == 65534 ? 65533 : 65534;
    QTest::newRow("private runtime folder") << "run" << me << 0700 << me << 0 << "runtime";
    QTest::newRow("runtime folder of another user") << "run" << other << 0700 << me << 0 << "cache";
    QTest::newRow("runtime folder everybody may write")
        << "run" << me << 0777 << me << 0 << "cache";
    QTest::newRow("runtime folder the group may write")
        << "run" << me << 0770 << me << 0 << "cache";
    QTest::newRow("no runtime folder") << "" << me << 0 << me << 0 << "cache";
    QTest::newRow("own cache folder kept") << "" << me << 0 << me << 0700 << "cache";
    QTest::newRow("cache folder of another user") << "" << me << 0 << other << 0700 << "none";
    QTest::newRow("cache folder everybody may write") << "" << me << 0 << me << 0777 << "none";
}

// The lock lies only where no other user can put, remove or replace it.
void StartupTest::lockOnlyInPrivateFolder() {
    QFETCH(QString, runtime);
    QFETCH(uid_t, runtimeOwner);
    QFETCH(int, runtimeMode);
    QFETCH(uid_t, cacheOwner);
    QFETCH(int, cacheMode);
    QFETCH(QString, expected);

    if ((runtimeOwner != ::geteuid() || cacheOwner != ::geteuid()) && ::geteuid() != 0)
        QSKIP("only the superuser can give a folder to another user");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("TMPDIR", savedTemp);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    // Without the variable, Qt makes a runtime folder in the temporary folder; in a temporary
    // folder that is a file, none can be made.
    const QString notAFolder = home.filePath(QStringLiteral("file"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    const QString runtimeFolder = home.filePath(runtime);
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        MakeFolder(runtimeFolder, runtimeOwner, mode_t(runtimeMode));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    }
    const QString cacheFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' +
        QCoreApplication::applicationName();
    QVERIFY(cacheFolder.startsWith(home.path()));
    if (cacheMode != 0)
        MakeFolder(cacheFolder, cacheOwner, mode_t(cacheMode));

    const QString lockName = QCoreApplication::applicationName() + QStringLiteral(".lock");
    const QString path = SingleInstanceLock::DefaultLockFilePath();
    if (expected == QLatin1String("runtime")) {
        QCOMPARE(path, runtimeFolder + u'/' + lockName);
    } else if (expected == QLatin1String("cache")) {
        QCOMPARE(path, cacheFolder + u'/' + lockName);
        QFileInfo cache(cacheFolder);
        QCOMPARE(cache.ownerId(), ::geteuid());
        QCOMPARE(cache.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    } else {
        QCOMPARE(path, QString());
    }
    if (!path.isEmpty()) {
        SingleInstanceLock lock(path);
        QVERIFY(lock.tryAcquire());
        QVERIFY(QFile::exists(path));
    }
}

void StartupTest::stuckSettingsNeverStopTheStart_data() {
    // What lies beside the settings file before the start; empty: nothing.
    QTest::addColumn<QByteArray>("settingsLock");
    QTest::newRow("full folder") << QByteArray();
    QTest::newRow("full folder, lock of a killed copy")
        << QByteArray::number(DeadProcessId()) + "\nsolvane\n" +
               QSysInfo::machineHostName().toUtf8() + '\n';
    QTest::newRow("full folder, empty lock of a copy killed while writing it") << QByteArray("\n");
}

// The first start records the day of the reminder; where that cannot be written, or its lock
// not had, the start goes on without it, and the file-size limit never ends the program.
void StartupTest::stuckSettingsNeverStopTheStart() {
    QFETCH(QByteArray, settingsLock);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString config = home.filePath(QStringLiteral("config"));
    QVERIFY(QDir().mkpath(config));
    if (!settingsLock.isEmpty()) {
        QFile lock(config + QStringLiteral("/solvane.conf.lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(settingsLock.trimmed());
    }

    ProgramRun run(home.path(), {}, Platform::Offscreen, NothingMoreFits);
    QVERIFY2(run.process().waitForStarted(), qPrintable(run.process().errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(run.lines().contains(entryShown), qPrintable(run.errors()), 30000);
    QCOMPARE(run.process().state(), QProcess::Running);
    QVERIFY(!QFile::exists(config + QStringLiteral("/solvane.conf")));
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
    // A file that cannot be read is said so, and the entry window stays as it was.
    QTest::newRow("a missing file")
        << QStringList{QStringLiteral("missing.zod")} << Platform::Offscreen
        << QStringList{entryShown,
                       QStringLiteral("box Critical Solvane: The reading could not be opened from "
                                      "missing.zod."),
                       QString::fromLocal8Bit(std::strerror(ENOENT))}
        << stillRunning << QString();
    // Qt's own options are single-dash words, never bundled letters such as -v for the version.
    QTest::newRow("a single-dash Qt option")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("ann.zod")} << Platform::Offscreen
        << QStringList{entryShown, QStringLiteral("window frmSignDetails")} << stillRunning
        << QString();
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
