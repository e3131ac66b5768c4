#include "app/Application.h"
#include "app/SingleInstance.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QFile>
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

qint64 LockOwner(const QString& lockPath) {
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

// One copy of the real program, started headless in its own runtime and settings folders,
// with the box answerer loaded so that its windows and boxes can be followed.
class ProgramRun {
public:
    explicit ProgramRun(const QString& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SOLVANE_TEST_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("solvaneboxanswerer"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral(SOLVANE_EXECUTABLE), {});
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

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void secondHolderIsRefused();
    void staleLockIsTakenOver();
    void unusableLockFolderIsNoOtherCopy();
    void startShowsEntryAndSupportWindowEndsIt();
    void realProgramRunsOnce();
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

    // The second copy shows its box, ends once it is answered, and never shows a window.
    {
        ProgramRun second(home.path());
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

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
