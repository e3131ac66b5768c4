/*
 * Tests how the program starts: the single-instance lock, settings that cannot be written, the
 * windows shown at start, and the real program run in child processes. Lock tests work in
 * temporary folders with SingleInstanceLock directly. Start tests use StartApplication in this
 * process or ProgramRun, whose reported lines show which windows, boxes and texts appeared.
 * initTestCase must run first: it points XDG_RUNTIME_DIR at a temporary folder kept for the whole
 * run and sets the program's name, so this process and its started copies agree on one lock path.
 * Tests that give folders or files to another user skip unless run as the superuser, and tests
 * that change environment variables restore them with scope guards.
 */
#include "StartedProgram.h"
#include "app/Application.h"
#include "app/SingleInstance.h"
#include "core/format/ReadingFileCodec.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"
#include "support/UrlRecorder.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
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

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <grp.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Run in the started copy before the program: no file it writes may grow past zero bytes, as
// on a full disk.
void NothingMoreFits() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered and the hard limit stays as read, so an ordinary process may
    // make this call. A write past the limit raises SIGXFSZ, whose default action ends the
    // process; the test using this checks that the program keeps running.
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Makes folder, owned by uid and with permissions mode.
void MakeFolder(const QString& folder, uid_t uid, mode_t mode) {
    // mkpath also succeeds for an existing folder, so the owner and mode below are set either way.
    QVERIFY(QDir().mkpath(folder));
    const QByteArray name = QFile::encodeName(folder);
    // gid_t(-1) leaves the group as it is. Giving the folder to another uid needs the superuser,
    // which is why callers that do so skip otherwise.
    QCOMPARE(::chown(name.constData(), uid, gid_t(-1)), 0);
    QCOMPARE(::chmod(name.constData(), mode), 0);
}

// Marks a row whose program goes on running. Real exit codes are never negative, so it cannot be
// mistaken for one.
constexpr int stillRunning = -1;

} // namespace

// Lets Platform values sit in QTest data columns and be read with QFETCH.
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
    void halfWrittenLockIsNotTakenOver();
    void folderInTheLocksPlaceIsNamed();
    void lockTheUserCannotWriteIsTakenOver_data();
    void lockTheUserCannotWriteIsTakenOver();
    void lockOnlyInPrivateFolder_data();
    void lockOnlyInPrivateFolder();
    void stuckSettingsNeverStopTheStart_data();
    void stuckSettingsNeverStopTheStart();
    void startWithReadingFileShowsItsDetails();
    void startShowsEntryAndSupportWindowEndsIt();
    void realProgramRunsOnce();
    void windowKnowsItsDesktopEntry();
    void commandLine_data();
    void commandLine();
    void speaksTheDesktopsLanguage_data();
    void speaksTheDesktopsLanguage();
};

void StartupTest::initTestCase() {
    // Test mode sends QStandardPaths locations, such as the cache folder, to test-only places
    // instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Static, so that it outlives the lock the program holds until it ends.
    static QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Set before any lock path is asked for, so the default path below is built from it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The program's own name, so that a started copy finds this one's lock and hand-over socket.
    QCoreApplication::setApplicationName(QStringLiteral("solvane"));
    // The temporary folder belongs to this user with mode 0700, so as a private runtime folder it
    // wins over the cache.
    QCOMPARE(SingleInstanceLock::DefaultLockFilePath(),
             runtime.filePath(QCoreApplication::applicationName() + ".lock"));
}

void StartupTest::secondHolderIsRefused() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    auto first = std::make_unique<SingleInstanceLock>(path);
    QVERIFY(first->tryAcquire());
    // Asking again while already holding the lock succeeds.
    QVERIFY(first->tryAcquire());
    SingleInstanceLock second(path);
    QVERIFY(!second.tryAcquire());
    // Destroying the first holder releases the lock, so the second can then take it.
    first.reset();
    QVERIFY(second.tryAcquire());
}

void StartupTest::staleLockIsTakenOver() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // Lines of process number, program name and host name, the layout every left-lock row in this
    // file uses; the process is not running, so the lock is left.
    stale.write(QByteArray::number(DeadProcessId()) + "\nsolvane\n" +
                QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();

    SingleInstanceLock lock(path);
    QVERIFY(lock.tryAcquire());
    // After the takeover, the file names this process as its owner.
    QCOMPARE(LockOwner(path), QCoreApplication::applicationPid());
}

// Said, never silent: the copy runs, and a warning tells that copies are not counted.
void StartupTest::unusableLockFolderIsNoOtherCopy() {
    QTemporaryDir folder;
    // The folder "missing" is never made, so no lock file can be created there.
    SingleInstanceLock lock(folder.filePath(QStringLiteral("missing/solvane.lock")));
    // ignoreMessage must come before the call. Each one covers one matching warning, and a warning
    // that is expected but never comes fails the test too.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("second copy .* not be noticed")));
    QVERIFY(lock.tryAcquire());
    // An empty path is handled the same way: the copy runs, with the same warning.
    SingleInstanceLock nowhere{QString()};
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("second copy .* not be noticed")));
    QVERIFY(nowhere.tryAcquire());
}

void StartupTest::leftLockFileIsTakenOver_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("junk") << QByteArray("not a lock\n");
    // The length is given because the bytes include a zero.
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
    // The taken-over lock is really held: a second holder is refused.
    SingleInstanceLock second(path);
    QVERIFY(!second.tryAcquire());
}

// A copy that is making its lock has made the file but not yet written it: the file is looked at
// again before it counts as left, and by then that copy holds it.
void StartupTest::halfWrittenLockIsNotTakenOver() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    // An empty file stands for a lock whose owner has made it but not yet written its contents.
    QFile made(path);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    std::atomic<bool> done = false;
    // The 20 ms delay puts the real lock in place after tryAcquire has first found the empty file
    // but before it looks again.
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The other copy's lock, made in full now.
        QLockFile other(path);
        // Clears the empty file so that the one attempt of tryLock(0), made without waiting, can
        // create the full lock.
        other.removeStaleLockFile();
        other.tryLock(0);
        // Keeps the QLockFile, and so the lock, alive until the main thread is done.
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    // Stops and joins the thread even when a check returns early; a joinable std::thread destroyed
    // unjoined calls std::terminate.
    const auto stop = qScopeGuard([&] {
        done = true;
        writer.join();
    });
    SingleInstanceLock lock(path);
    QVERIFY(!lock.tryAcquire());
}

// Said, not taken for a running copy: the copy runs, and the warning names the folder.
void StartupTest::folderInTheLocksPlaceIsNamed() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solvane.lock"));
    // A folder stands where the lock file belongs.
    QVERIFY(QDir().mkpath(path));
    SingleInstanceLock lock(path);
    // The path is escaped so that its characters match literally in the pattern.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(path) +
                                                          QStringLiteral(".*a folder")));
    QVERIFY(lock.tryAcquire());
}

void StartupTest::lockTheUserCannotWriteIsTakenOver_data() {
    QTest::addColumn<QByteArray>("content");
    // The lock file's owner: the superuser (as a run with sudo leaves it), or the user.
    QTest::addColumn<bool>("superusers");
    QTest::addColumn<int>("mode");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray dead = QByteArray::number(DeadProcessId()) + "\nsolvane\n" + host + '\n';
    // 0644 owned by the superuser lets the user read the file but not write it; in the 0600 row
    // the user can do neither.
    QTest::newRow("junk, the superuser's") << QByteArray("not a lock\n") << true << 0644;
    QTest::newRow("dead process, the superuser's") << dead << true << 0644;
    // Process 1 is alive, but the name line is not the program's, so no running copy holds this
    // lock.
    QTest::newRow("unrelated live process, the superuser's") << "1\ninit\n" + host + '\n'
                                                             << true << 0644;
    QTest::newRow("empty, the superuser's, unreadable") << QByteArray() << true << 0600;
    // The user's own file, but with write permission taken away.
    QTest::newRow("dead process, the user's own, read-only") << dead << false << 0444;
}

// In the user's own private folder, a lock that is no running copy's is taken over, whoever made
// the file and whatever its mode: the real program, run as an ordinary user.
void StartupTest::lockTheUserCannotWriteIsTakenOver() {
    QFETCH(QByteArray, content);
    QFETCH(bool, superusers);
    QFETCH(int, mode);
    // Both chown to another user and the switch of user in the started copy need the superuser.
    if (::geteuid() != 0)
        QSKIP(
            "only the superuser can leave a lock another user finds, and run a copy as that user");
    // The uid the copy runs as; the private folder belongs to it, and the lock file to it or to
    // root.
    const uid_t user = 65534;
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The folder is owned by that user with mode 0700, so the user may remove and recreate files
    // in it whoever owns them, which is what lets the takeover work.
    MakeFolder(home.path(), user, 0700);
    const QString path = home.filePath(QStringLiteral("solvane.lock"));
    QFile left(path);
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write(content);
    left.close();
    const QByteArray name = QFile::encodeName(path);
    // The row's file owner: root (uid 0) or the user.
    QCOMPARE(::chown(name.constData(), superusers ? 0 : user, gid_t(-1)), 0);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);

    // Runs in the child before the program. It drops the extra groups, then sets the group, then
    // the user; the group must come first, because after setuid the process may no longer change
    // it. A failed switch ends the child at once with code 125, through _exit.
    ProgramRun run(home.path(), {}, Platform::Offscreen, QString(), [] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(125);
    });
    QTRY_VERIFY2_WITH_TIMEOUT(run.lines().contains(entryShown),
                              qPrintable(run.lines().join(u'\n') + run.errors()), 30000);
    // The lock now names the started copy. Its file belongs to the user, so for root's files it
    // was replaced rather than rewritten.
    QCOMPARE(LockOwner(path), run.process().processId());
    QCOMPARE(QFileInfo(path).ownerId(), user);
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
    // Any uid other than this one, for folders given to another user.
    const uid_t other = me == 65534 ? 65533 : 65534;
    // A runtime folder is used only if it is this user's and neither the group nor others may
    // write it; otherwise the lock goes to the cache folder, and to no place at all if that folder
    // exists but is not private.
    QTest::newRow("private runtime folder") << "run" << me << 0700 << me << 0 << "runtime";
    QTest::newRow("runtime folder of another user") << "run" << other << 0700 << me << 0 << "cache";
    QTest::newRow("runtime folder everybody may write")
        << "run" << me << 0777 << me << 0 << "cache";
    QTest::newRow("runtime folder the group may write")
        << "run" << me << 0770 << me << 0 << "cache";
    // With XDG_RUNTIME_DIR unset and TMPDIR a file, no runtime folder exists, so the lock falls
    // back to the cache folder.
    QTest::newRow("no runtime folder") << "" << me << 0 << me << 0 << "cache";
    QTest::newRow("own cache folder kept") << "" << me << 0 << me << 0700 << "cache";
    // An existing cache folder that belongs to another user is never used or taken over: there is
    // no lock path.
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
    // Restored by the guard on every way out, since later tests in this process read these
    // variables.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
        qputenv("TMPDIR", savedTemp);
    });
    // HOME moves the cache location into the fresh folder, as the startsWith check below confirms.
    qputenv("HOME", QFile::encodeName(home.path()));
    // Without the variable, Qt makes a runtime folder in the temporary folder; in a temporary
    // folder that is a file, none can be made.
    const QString notAFolder = home.filePath(QStringLiteral("file"));
    QFile blocker(notAFolder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    // Used only when runtime is not empty; for the empty rows it would be home itself.
    const QString runtimeFolder = home.filePath(runtime);
    if (runtime.isEmpty()) {
        qunsetenv("XDG_RUNTIME_DIR");
    } else {
        MakeFolder(runtimeFolder, runtimeOwner, mode_t(runtimeMode));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    }
    // Asked for after HOME is set, so that it lies under the fresh home.
    const QString cacheFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' +
        QCoreApplication::applicationName();
    QVERIFY(cacheFolder.startsWith(home.path()));
    // A mode of 0 leaves the cache folder unmade, so the lookup of the lock path must make it.
    if (cacheMode != 0)
        MakeFolder(cacheFolder, cacheOwner, mode_t(cacheMode));

    const QString lockName = QCoreApplication::applicationName() + QStringLiteral(".lock");
    const QString path = SingleInstanceLock::DefaultLockFilePath();
    if (expected == QLatin1String("runtime")) {
        QCOMPARE(path, runtimeFolder + u'/' + lockName);
    } else if (expected == QLatin1String("cache")) {
        QCOMPARE(path, cacheFolder + u'/' + lockName);
        // Whether the folder was kept or made by the lookup, it must be this user's, with no group
        // or other permission bits.
        QFileInfo cache(cacheFolder);
        QCOMPARE(cache.ownerId(), ::geteuid());
        QCOMPARE(cache.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    } else {
        QCOMPARE(path, QString());
    }
    // Wherever a path is given, the lock can be taken there and its file appears.
    if (!path.isEmpty()) {
        SingleInstanceLock lock(path);
        QVERIFY(lock.tryAcquire());
        QVERIFY(QFile::exists(path));
    }
}

void StartupTest::stuckSettingsNeverStopTheStart_data() {
    // What lies beside the settings file before the start; empty: nothing.
    QTest::addColumn<QByteArray>("settingsLock");
    // No lock file beside the settings. The folder is full only because of the file-size limit the
    // child sets.
    QTest::newRow("full folder") << QByteArray();
    QTest::newRow("full folder, lock of a killed copy")
        << QByteArray::number(DeadProcessId()) + "\nsolvane\n" +
               QSysInfo::machineHostName().toUtf8() + '\n';
    // Trimmed when written, so this row leaves a lock file of zero bytes.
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
    // The test is made before trimming, so the "\n" row still makes the file, empty.
    if (!settingsLock.isEmpty()) {
        QFile lock(config + QStringLiteral("/solvane.conf.lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(settingsLock.trimmed());
    }

    // NothingMoreFits runs in the child before the program, so every file it writes is capped at
    // zero bytes.
    ProgramRun run(home.path(), {}, Platform::Offscreen, QString(), NothingMoreFits);
    QVERIFY2(run.process().waitForStarted(), qPrintable(run.process().errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(run.lines().contains(entryShown), qPrintable(run.errors()), 30000);
    // Still running: neither the limit nor the failed settings write ended it.
    QCOMPARE(run.process().state(), QProcess::Running);
    // No settings file was left behind, not even an empty one.
    QVERIFY(!QFile::exists(config + QStringLiteral("/solvane.conf")));
}

void StartupTest::startWithReadingFileShowsItsDetails() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ann.zod"));
    WriteAnnsReading(path);
    ModalDriver driver;

    // Started in this process with a reading, the program goes straight to the sign details; no
    // entry window stays visible.
    QVERIFY(StartApplication(path));
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmSignDetails")});
    QWidget* details = ProgramWindow(QStringLiteral("frmSignDetails"));
    QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lblName"))->text(),
             QStringLiteral("Ms. Ann"));
    QCOMPARE(details->findChild<QLabel*>(QStringLiteral("lblStarSign"))->text(),
             QStringLiteral("Aries"));
    // No message box appeared during the start.
    QCOMPARE(driver.messageTexts(), QStringList());
    // Deletes the windows so that later tests start with none.
    DeleteProgramWindows();
}

void StartupTest::startShowsEntryAndSupportWindowEndsIt() {
    UrlRecorder recorder;
    ModalDriver driver;
    // Queues No as the answer for a message box, should one appear.
    driver.answerMessageBox(QMessageBox::No);
    QVERIFY(StartApplication());
    // The start takes the lock at the default path set up in initTestCase.
    QVERIFY(QFile::exists(SingleInstanceLock::DefaultLockFilePath()));
    QPointer<QWidget> entry = ProgramWindow(QStringLiteral("frmMain"));
    QVERIFY(entry);
    QVERIFY(entry->isVisible());

    bool supportShown = false;
    // Queued so it runs once exec has started the loop. Closing through the QWindow goes the way a
    // desktop close does; if the support window is not then visible, exit code 2 ends the loop and
    // the comparison with 0 fails.
    QTimer::singleShot(0, [&] {
        entry->windowHandle()->close();
        QWidget* support = ProgramWindow(QStringLiteral("frmNagScreen2"));
        supportShown = support && support->isVisible();
        if (!supportShown) {
            QCoreApplication::exit(2);
            return;
        }
        // A click on the support window's Close button must end the loop with code 0.
        QTest::mouseClick(support->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
    });
    // Only reached if Exit failed to end the loop: fail instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(30000);

    // The loop runs until the program ends it or one of the timers above does.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(supportShown);
    // Windows deleted later go only when the DeferredDelete events are sent. With the loop over,
    // they are sent by hand before the check that no top-level widget is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
}

void StartupTest::realProgramRunsOnce() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Every copy here is started in the same home, where the lock is expected.
    const QString lockPath = home.filePath(QStringLiteral("solvane.lock"));

    auto first = std::make_unique<ProgramRun>(home.path());
    QVERIFY2(first->process().waitForStarted(), qPrintable(first->process().errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(first->lines().contains("window frmMain"),
                              qPrintable(first->errors()), 30000);
    QVERIFY(QFile::exists(lockPath));
    // The runtime folder holds the lock: nothing is made in the cache.
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".cache/solvane"))));
    // However long a copy has run, its lock holds: a lock is never old, only left.
    QFile lockFile(lockPath);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    // Set two days back; the second copies below must still find the lock held.
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                 QFileDevice::FileModificationTime));
    lockFile.close();

    // A second copy with no file shows its box, ends once it is answered, and never shows a
    // window.
    {
        ProgramRun second(home.path());
        // A refused copy ends on its own once its box is answered, with code 0.
        QVERIFY(second.process().waitForFinished(30000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.process().exitCode() == 0, qPrintable(second.errors()));
        QCOMPARE(second.lines(),
                 QStringList{"box Information Solvane: Application is already running"});
    }
    // With a reading, it hands the reading to the first copy and ends without a word.
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    {
        ProgramRun second(home.path(), {QStringLiteral("ann.zod")});
        QVERIFY(second.process().waitForFinished(30000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QVERIFY2(second.process().exitCode() == 0, qPrintable(second.errors()));
        QCOMPARE(second.lines(), QStringList());
        // The first copy shows the reading's details, so the hand-over reached it.
        QTRY_VERIFY2_WITH_TIMEOUT(first->lines().contains("window frmSignDetails"),
                                  qPrintable(first->errors()), 30000);
    }
    QCOMPARE(first->process().state(), QProcess::Running);
    // After both second copies have ended, the first copy still holds the lock.
    QCOMPARE(LockOwner(lockPath), first->process().processId());
    QVERIFY(!first->lines().contains("box Information Solvane: Application is already running"));

    // A copy that crashed leaves its lock behind; the next start takes it over.
    first->process().kill();
    QVERIFY(first->process().waitForFinished());
    // Killing the copy leaves the file in place, so the third start must take over a left file
    // rather than find none.
    QVERIFY(QFile::exists(lockPath));
    ProgramRun third(home.path());
    QTRY_VERIFY2_WITH_TIMEOUT(third.lines().contains("window frmMain"), qPrintable(third.errors()),
                              30000);
    QCOMPARE(third.process().state(), QProcess::Running);
}

// The desktop ties a window to its launcher by the desktop entry's id (the Wayland app id) and,
// on X11, by the window class the entry names in StartupWMClass.
void StartupTest::windowKnowsItsDesktopEntry() {
    // SOLVANE_DESKTOP_ENTRY is the path to the desktop entry file.
    const QString entry = QStringLiteral(SOLVANE_DESKTOP_ENTRY);
    QVERIFY(StartApplication());
    // Qt's desktop file name is the entry's file name without ".desktop".
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QFileInfo(entry).fileName());
    DeleteProgramWindows();

    QFile desktopFile(entry);
    QVERIFY(desktopFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QString startupClass;
    // The last StartupWMClass line wins, and its value is everything after the first '='.
    for (const QByteArray& line : desktopFile.readAll().split('\n')) {
        if (line.startsWith("StartupWMClass="))
            startupClass = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    }
    QVERIFY(!startupClass.isEmpty());

    // The real program on a virtual X server, its window read back as a window manager reads it.
    QProcess server;
    // With -displayfd 1, Xvfb picks a free display and writes its number on its output, so no
    // fixed number can clash; -nolisten tcp keeps it local.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1024x768x24")});
    QVERIFY2(server.waitForStarted(), qPrintable(server.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 30000);
    // The number read back, prefixed with ':', names the display both for ProgramRun on X11 and
    // for the X tools below.
    x11Display = u':' + QString::fromLatin1(server.readLine().trimmed());
    QTemporaryDir home;
    QVERIFY(home.isValid());
    {
        ProgramRun run(home.path(), {}, Platform::X11);
        QTRY_VERIFY2_WITH_TIMEOUT(run.lines().contains(entryShown), qPrintable(run.errors()),
                                  30000);
        QProcess tree;
        tree.start(QStringLiteral("xwininfo"), {QStringLiteral("-display"), x11Display,
                                                QStringLiteral("-root"), QStringLiteral("-tree")});
        QVERIFY(tree.waitForFinished());
        QString window;
        // Each line of xwininfo's tree starts with the window id and holds the quoted title; the
        // id is taken from the last line with the program's title.
        for (const QString& line : QString::fromUtf8(tree.readAll()).split(u'\n')) {
            if (line.contains(QStringLiteral("\"Solvane v2.05\"")))
                window = line.trimmed().section(u' ', 0, 0);
        }
        QVERIFY2(!window.isEmpty(), "no window titled Solvane v2.05");
        // Reads WM_CLASS, the property window managers read.
        QProcess properties;
        properties.start(QStringLiteral("xprop"),
                         {QStringLiteral("-display"), x11Display, QStringLiteral("-id"), window,
                          QStringLiteral("WM_CLASS")});
        QVERIFY(properties.waitForFinished());
        // Instance name, then class; desktops match StartupWMClass against the class.
        QCOMPARE(QString::fromUtf8(properties.readAll()).trimmed(),
                 QStringLiteral("WM_CLASS(STRING) = \"solvane\", \"%1\"").arg(startupClass));
    }
    server.terminate();
    QVERIFY(server.waitForFinished());
}

void StartupTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Platform>("platform");
    // The first lines the program reports (windows and boxes) or prints.
    QTest::addColumn<QStringList>("output");
    // Printed somewhere after them, when not empty.
    QTest::addColumn<QString>("printedToo");
    // stillRunning: the program goes on once it has shown them.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");

    const QString ann = QStringLiteral("ann.zod");
    const QString details = QStringLiteral("window frmSignDetails");
    // SOLVANE_EXECUTABLE is joined to the text by string-literal concatenation.
    const QString usage = QStringLiteral("Usage: " SOLVANE_EXECUTABLE " [options] [file...]");
    const QString description = QStringLiteral("Sun sign readings you can print and save.");
    QTest::newRow("no argument") << QStringList() << Platform::Offscreen << QStringList{entryShown}
                                 << QString() << stillRunning << QString();
    QTest::newRow("a reading") << QStringList{ann} << Platform::Offscreen
                               << QStringList{entryShown, details} << QString() << stillRunning
                               << QString();
    // One after the other, each as Open opens it (its entry window's unload shows the support
    // window for a moment): the second replaces the first on screen.
    QTest::newRow("two readings") << QStringList{ann, QStringLiteral("bob.zod")}
                                  << Platform::Offscreen
                                  << QStringList{entryShown, details,
                                                 QStringLiteral("window frmNagScreen2"), entryShown,
                                                 details}
                                  << QString() << stillRunning << QString();
    // Qt takes its own options, with their values, before the files are read.
    QTest::newRow("Qt options and a reading")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("-style"),
                       QStringLiteral("fusion"), ann}
        << Platform::Offscreen << QStringList{entryShown, details} << QString() << stillRunning
        << QString();
    // A file that cannot be read is said so, and the entry window stays as it was.
    QTest::newRow("a missing file")
        << QStringList{QStringLiteral("missing.zod")} << Platform::Offscreen
        << QStringList{entryShown,
                       QStringLiteral("box Critical Solvane: The reading could not be opened from "
                                      "missing.zod."),
                       QString::fromLocal8Bit(std::strerror(ENOENT))}
        << QString() << stillRunning << QString();
    // Qt's own options are single-dash words, never bundled letters such as -v for the version.
    QTest::newRow("a single-dash Qt option")
        << QStringList{QStringLiteral("-reverse"), ann} << Platform::Offscreen
        << QStringList{entryShown, details} << QString() << stillRunning << QString();
    // The same reading named ann.ZOD is refused with a box, and the program goes on running.
    QTest::newRow("an upper-case extension")
        << QStringList{QStringLiteral("ann.ZOD")} << Platform::Offscreen
        << QStringList{entryShown, QStringLiteral("box Critical Solvane: Please Check The File.")}
        << QString() << stillRunning << QString();
    // Without a display, these options print and end with code 0, before any window is made.
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << Platform::None
                               << QStringList{QStringLiteral("Solvane 2.05")} << QString() << 0
                               << QString();
    QTest::newRow("Qt options before --version")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("-style"),
                       QStringLiteral("fusion"), QStringLiteral("--version")}
        << Platform::None << QStringList{QStringLiteral("Solvane 2.05")} << QString() << 0
        << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << Platform::None
                            << QStringList{usage, description} << QStringLiteral("--version") << 0
                            << QString();
    // Qt's own options too, listed without a display.
    QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << Platform::None
                                << QStringList{usage, description}
                                << QStringLiteral("--platform <platformName[:options]>") << 0
                                << QString();
    // An unknown option ends with code 1 and a message on the error output, whether or not a
    // display is there and even with a reading given.
    QTest::newRow("an unknown option")
        << QStringList{QStringLiteral("--frobnicate"), ann} << Platform::Offscreen << QStringList()
        << QString() << 1 << QStringLiteral("solvane: Unknown option 'frobnicate'.\n");
    QTest::newRow("an unknown option without a display")
        << QStringList{QStringLiteral("--frobnicate"), ann} << Platform::None << QStringList()
        << QString() << 1 << QStringLiteral("solvane: Unknown option 'frobnicate'.\n");
    // A misspelt Qt option is reported as unknown, under its name without the dash.
    QTest::newRow("a mistyped Qt option without a display")
        << QStringList{QStringLiteral("-revers")} << Platform::None << QStringList() << QString()
        << 1 << QStringLiteral("solvane: Unknown option 'revers'.\n");
    // A Qt option given without its value ends with code 1 and names the option.
    QTest::newRow("a Qt option without its value")
        << QStringList{QStringLiteral("-style")} << Platform::None << QStringList() << QString()
        << 1 << QStringLiteral("solvane: Missing value after '-style'.\n");
}

void StartupTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(Platform, platform);
    QFETCH(QStringList, output);
    QFETCH(QString, printedToo);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Every row gets the same three files, whichever of them its arguments name.
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    WriteAnnsReading(home.filePath(QStringLiteral("ann.ZOD")));
    WriteBobsReading(home.filePath(QStringLiteral("bob.zod")));

    ProgramRun run(home.path(), arguments, platform);
    QVERIFY2(run.process().waitForStarted(), qPrintable(run.process().errorString()));
    // A program that goes on running is judged by its first lines only, waited for up to 30 s, and
    // is still running when the test returns.
    if (exitCode == stillRunning) {
        QTRY_COMPARE_WITH_TIMEOUT(run.lines().mid(0, output.size()), output, 30000);
        QCOMPARE(run.process().state(), QProcess::Running);
        return;
    }
    // For the rows that end on their own, the whole error output must match, empty where nothing
    // is printed there.
    QVERIFY(run.process().waitForFinished(30000));
    QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
    // Compared exactly, so an extra warning fails the row.
    QCOMPARE(run.errors(), errors);
    QCOMPARE(run.process().exitCode(), exitCode);
    const QStringList lines = run.lines();
    QCOMPARE(lines.mid(0, output.size()), output);
    if (!printedToo.isEmpty())
        QVERIFY2(lines.join(u'\n').contains(printedToo), qPrintable(lines.join(u'\n')));
    // Ended at the command line: no window was made.
    QVERIFY(!lines.contains(entryShown));
}

void StartupTest::speaksTheDesktopsLanguage_data() {
    QTest::addColumn<QString>("language");
    // Lines the started copy must report, in this order among the others: the entry window's
    // captions as they are made, then the report's paragraphs.
    QTest::addColumn<QStringList>("shown");

    const QString name = QStringLiteral("text frmMain/Label1: ");
    const QString month = QStringLiteral("text frmMain/Label7: ");
    const QString sex = QStringLiteral("text frmMain/Label5: ");
    const QString proceed = QStringLiteral("text frmMain/cmdProceed: ");
    const QString report = QStringLiteral("document frmSave/RTB: ");
    const QString footer = QStringLiteral("https://www.solvane.example");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8")
                            << QStringList{name + QStringLiteral("Name"),
                                           month + QStringLiteral("Monat"),
                                           proceed + QStringLiteral("&Weiter"),
                                           sex + QStringLiteral("Geschlecht"),
                                           report + QStringLiteral("Name: Ann"),
                                           report + QStringLiteral("Bericht erstellt von ") +
                                               footer,
                                           report + QStringLiteral("Geburtsdatum: 21. März 1980"),
                                           report + QStringLiteral("Element: Feuer"),
                                           report + QStringLiteral("Glückszahl: 9")};
    QTest::newRow("Spanish")
        << QStringLiteral("es_ES.UTF-8")
        << QStringList{name + QStringLiteral("Nombre"),
                       month + QStringLiteral("Mes"),
                       proceed + QStringLiteral("&Continuar"),
                       sex + QStringLiteral("Sexo"),
                       report + QStringLiteral("Nombre: Ann"),
                       report + QStringLiteral("Fecha de nacimiento: 21 de marzo de 1980"),
                       report + QStringLiteral("Elemento: Fuego")};
    // The report's plain text gives its no-break spaces as spaces.
    QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8")
                            << QStringList{name + QStringLiteral("Nom"),
                                           month + QStringLiteral("Mois"),
                                           proceed + QStringLiteral("&Continuer"),
                                           sex + QStringLiteral("Sexe"),
                                           report + QStringLiteral("Nom : Ann"),
                                           report +
                                               QStringLiteral("Date de naissance : 21 mars 1980"),
                                           report + QStringLiteral("Élément : Feu")};
    QTest::newRow("Italian") << QStringLiteral("it_IT.UTF-8")
                             << QStringList{name + QStringLiteral("Nome"),
                                            month + QStringLiteral("Mese"),
                                            proceed + QStringLiteral("&Procedi"),
                                            sex + QStringLiteral("Sesso"),
                                            report + QStringLiteral("Nome: Ann"),
                                            report +
                                                QStringLiteral("Data di nascita: 21 marzo 1980"),
                                            report + QStringLiteral("Elemento: Fuoco")};
    QTest::newRow("Portuguese (Brazil)")
        << QStringLiteral("pt_BR.UTF-8")
        << QStringList{name + QStringLiteral("Nome"),
                       month + QStringLiteral("Mês"),
                       proceed + QStringLiteral("&Continuar"),
                       sex + QStringLiteral("Sexo"),
                       report + QStringLiteral("Nome: Ann"),
                       report + QStringLiteral("Data de nascimento: 21 de março de 1980"),
                       report + QStringLiteral("Elemento: Fogo")};
    QTest::newRow("Arabic") << QStringLiteral("ar_EG.UTF-8")
                            << QStringList{name + QStringLiteral("الاسم"),
                                           month + QStringLiteral("الشهر"),
                                           proceed + QStringLiteral("&متابعة"),
                                           sex + QStringLiteral("الجنس"),
                                           report + QStringLiteral("الاسم: Ann"),
                                           report + QStringLiteral("تاريخ الميلاد: 21 مارس 1980"),
                                           report + QStringLiteral("العنصر: النار")};
    // The English rows expect the same texts; the German row also checks the report's footer line.
    const QStringList english{name + QStringLiteral("Name"),
                              month + QStringLiteral("Month"),
                              proceed + QStringLiteral("&Proceed"),
                              sex + QStringLiteral("Sex"),
                              report + QStringLiteral("Name: Ann"),
                              report + QStringLiteral("Report Generated By ") + footer,
                              report + QStringLiteral("Date of Birth: March 21, 1980"),
                              report + QStringLiteral("Element: Fire")};
    // C, an English locale and a locale with no translation all show English.
    QTest::newRow("C") << QStringLiteral("C") << english;
    QTest::newRow("American English") << QStringLiteral("en_US.UTF-8") << english;
    QTest::newRow("a language without translation") << QStringLiteral("ja_JP.UTF-8") << english;
}

// The started program reads the language from the desktop's settings and shows its windows and
// report in it.
void StartupTest::speaksTheDesktopsLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, shown);
    QTemporaryDir home;
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    QProcessEnvironment extra;
    // LANG, LC_ALL and LC_MESSAGES are all set to the row's value, so no inherited locale variable
    // can decide.
    extra.insert(QStringLiteral("LANG"), language);
    extra.insert(QStringLiteral("LC_ALL"), language);
    extra.insert(QStringLiteral("LC_MESSAGES"), language);
    // Emptied so that no inherited LANGUAGE list of preferred languages takes over.
    extra.insert(QStringLiteral("LANGUAGE"), QString());
    // The probe variables ask the copy to report its texts and to click frmSignDetails/cmdPrint,
    // which the report's lines need.
    extra.insert(QStringLiteral("SOLVANE_PROBE_TEXTS"), QStringLiteral("1"));
    extra.insert(QStringLiteral("SOLVANE_PROBE_CLICK"), QStringLiteral("frmSignDetails/cmdPrint"));
    ProgramRun run(home.path(), {QStringLiteral("ann.zod")}, Platform::Offscreen, QString(), {},
                   extra);
    // Waits up to 20 s for the last expected line, since it comes after all the others.
    QTRY_VERIFY_WITH_TIMEOUT(run.lines().contains(shown.constLast()), 20000);
    QStringList lines = run.lines();
    // Each expected line must come after the one before it: the search goes on after each match.
    // Lines [a, x, b] pass for expected [a, b], and [b, a] fail.
    for (const QString& line : shown) {
        const qsizetype at = lines.indexOf(line);
        QVERIFY2(at >= 0, qPrintable(line + QStringLiteral("\n--- shown:\n") + lines.join(u'\n')));
        lines = lines.mid(at + 1);
    }
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
