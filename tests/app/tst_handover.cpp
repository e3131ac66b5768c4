#include "LockFolderOfCopies.h"
#include "StartedProgram.h"
#include "app/Application.h"
#include "app/ReadingHandOver.h"
#include "app/SingleInstance.h"
#include "support/ModalDriver.h"
#include "support/ProgramWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The state the running copy is in when a reading is handed to it.
enum class Before { Entry, Details, Report, Support };

// How a running copy that does not take a reading behaves.
enum class Unanswering {
    ClosesAtOnce,    // it is ending: closes each connection unread, then ends
    EndsMidHandOver, // reads the message, then ends before answering
    NeverAnswers,    // frozen: reads, never answers, never ends
};

// Stands in for a running copy: holds the single-copy lock and listens on the hand-over socket
// in runtime, behaving as told.
class StandInCopy : public QObject {
public:
    StandInCopy(const QString& runtime, Unanswering behaviour)
        : m_lock(std::make_unique<SingleInstanceLock>(runtime + QStringLiteral("/solvane.lock")))
        , m_behaviour(behaviour) {
        QVERIFY(m_lock->tryAcquire());
        const QString socket = runtime + QStringLiteral("/solvane.socket");
        QLocalServer::removeServer(socket);
        QVERIFY2(m_server.listen(socket), qPrintable(m_server.errorString()));
        connect(&m_server, &QLocalServer::newConnection, this, &StandInCopy::take);
    }

private:
    void take() {
        while (QLocalSocket* connection = m_server.nextPendingConnection()) {
            if (m_behaviour == Unanswering::ClosesAtOnce) {
                connection->abort();
                End();
                continue;
            }
            connect(connection, &QLocalSocket::readyRead, this, [this, connection] {
                if (!connection->peek(maximumMessage).contains('\n'))
                    return;
                if (m_behaviour == Unanswering::EndsMidHandOver) {
                    connection->readAll();
                    connection->abort();
                    End();
                }
            });
        }
    }

    void End() {
        m_server.close();
        m_lock.reset();
    }

    static constexpr qint64 maximumMessage = 8192;
    std::unique_ptr<SingleInstanceLock> m_lock;
    Unanswering m_behaviour;
    QLocalServer m_server;
};

#ifndef Q_OS_WIN
// The processor time process pid has used so far, in clock ticks.
qint64 CpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the command name, which is in parentheses: user time is the 12th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// A name as the file system has it, written with printf's octal escapes ("\351t\351.zod"), made
// into its bytes.
QByteArray NameBytes(const QString& escaped) {
    QProcess printf;
    printf.start(QStringLiteral("printf"), {escaped});
    printf.waitForFinished();
    return printf.readAllStandardOutput();
}

// Starts the program with one argument given as bytes, through the shell: QProcess passes only
// valid text.
std::unique_ptr<ProgramRun> StartWithRawArgument(const QString& home, const QString& escaped) {
    return std::make_unique<ProgramRun>(
        home,
        QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf \"$1\")\""),
                    QStringLiteral(SOLVANE_EXECUTABLE), escaped},
        Platform::Offscreen, QString(), std::function<void()>(), QProcessEnvironment(),
        QStringLiteral("/bin/sh"));
}
#endif

} // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Unanswering)

class HandOverTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // First, while this process holds no lock: on Windows its copies share one lock folder with
    // this process, whose own start of the program holds the lock until it ends.
    void unansweredHandOver_data();
    void unansweredHandOver();
    void handOver_data();
    void handOver();
    void garbageMessageIsIgnored_data();
    void garbageMessageIsIgnored();
#ifndef Q_OS_WIN
    void crashedCopysLeftoversAreTakenOver();
    void socketPathTooLongForAnAddress();
    void noPrivateFolderNoSocket();
    void outOfDescriptorsAcceptingWaits();
    void namesThatAreNotUtf8Open_data();
    void namesThatAreNotUtf8Open();
    void unopenableNameIsShownAsTheFileManagerShowsIt();
#endif
};

void HandOverTest::initTestCase() {
    ShareLockFolderWithStartedCopies();
    // The program's own name, so that a started copy finds this one's lock and hand-over socket.
    QCoreApplication::setApplicationName(QStringLiteral("solvane"));
}

// Each row starts the program in this process anew; the hand-over of one row must not listen on
// in the next. On Linux the next row's socket file takes the place of the last, but a named pipe
// has room for many servers under one name: a second copy could reach a row that has ended, and
// its reading open windows there.
void HandOverTest::cleanup() {
    qDeleteAll(qApp->findChildren<ReadingHandOver*>(Qt::FindDirectChildrenOnly));
}

void HandOverTest::handOver_data() {
    QTest::addColumn<Before>("before");
    // Files given to each second copy, started together.
    QTest::addColumn<QList<QStringList>>("copies");
    // The names of the readings shown from then on, in order, and the boxes shown.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("messages");
    // The windows on screen at the end.
    QTest::addColumn<QStringList>("windows");

    const QStringList details{QStringLiteral("frmSignDetails")};
    const QString ann = QStringLiteral("ann.zod");
    const QString bob = QStringLiteral("bob.zod");
    QTest::newRow("entry window") << Before::Entry << QList<QStringList>{{ann}}
                                  << QStringList{QStringLiteral("Ms. Ann")} << QStringList()
                                  << details;
    QTest::newRow("details window, the previous reading hidden")
        << Before::Details << QList<QStringList>{{bob}} << QStringList{QStringLiteral("Mr. Bob")}
        << QStringList() << details;
    QTest::newRow("report open: waits until it closes")
        << Before::Report << QList<QStringList>{{bob}} << QStringList{QStringLiteral("Mr. Bob")}
        << QStringList() << details;
    QTest::newRow("support window")
        << Before::Support << QList<QStringList>{{ann}} << QStringList{QStringLiteral("Ms. Ann")}
        << QStringList() << details;
    QTest::newRow("two files from one copy: the last stays")
        << Before::Entry << QList<QStringList>{{ann, bob}}
        << QStringList{QStringLiteral("Ms. Ann"), QStringLiteral("Mr. Bob")} << QStringList()
        << details;
    // Each waits its turn behind the report; every one is opened, in whatever order they came.
    QTest::newRow("three copies at once behind the report")
        << Before::Report << QList<QStringList>{{ann}, {bob}, {ann}}
        << QStringList{QStringLiteral("Ms. Ann"), QStringLiteral("Mr. Bob"),
                       QStringLiteral("Ms. Ann")}
        << QStringList() << details;
    // Checked as Open checks it: the box, then the entry window to choose again.
    QTest::newRow("a file Open refuses")
        << Before::Details << QList<QStringList>{{QStringLiteral("ann.ZOD")}} << QStringList()
        << QStringList{QStringLiteral("Please Check The File.")}
        << QStringList{QStringLiteral("frmMain")};
}

void HandOverTest::handOver() {
    QFETCH(Before, before);
    QFETCH(QList<QStringList>, copies);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, windows);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    WriteAnnsReading(home.filePath(QStringLiteral("ann.ZOD")));
    WriteBobsReading(home.filePath(QStringLiteral("bob.zod")));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");

    ModalDriver driver;
    QVERIFY(StartApplication(before == Before::Entry ? QString()
                                                     : home.filePath(QStringLiteral("ann.zod"))));
    if (before == Before::Support) {
        ProgramWindow(QStringLiteral("frmSignDetails"))->close();
        QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmNagScreen2")});
    }
    ShownReadings readings;
    // The user works in another program meanwhile (a window that goes with the program's).
    auto* elsewhere = new QWidget;
    elsewhere->show();
    elsewhere->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), elsewhere);

    std::vector<std::unique_ptr<ProgramRun>> seconds;
    for (const QStringList& files : copies) {
        seconds.push_back(
            std::make_unique<ProgramRun>(home.path(), files, Platform::Offscreen, runtime));
    }
    const auto allEnded = [&] {
        return std::all_of(seconds.cbegin(), seconds.cend(), [](const auto& second) {
            return second->process().state() == QProcess::NotRunning;
        });
    };
    if (before == Before::Report) {
        // The report is modal over the details window; the reading waits until it is closed.
        bool waited = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 30000);
            QTest::qWait(300);
            waited = readings.names.isEmpty() && ShownReadingName() == QStringLiteral("Ms. Ann");
            QWidget* report = QApplication::activeModalWidget();
            if (report && report->objectName() == QStringLiteral("frmSave"))
                report->close();
        });
        QTest::mouseClick(ProgramWindow(QStringLiteral("frmSignDetails"))
                              ->findChild<QPushButton*>(QStringLiteral("cmdPrint")),
                          Qt::LeftButton);
        QVERIFY(waited);
    }
    QTRY_VERIFY_WITH_TIMEOUT(allEnded(), 30000);
    for (const auto& second : seconds) {
        QCOMPARE(second->process().exitCode(), 0);
        // Ended quietly: no box, no window of its own.
        QCOMPARE(second->lines(), QStringList());
    }
    QTRY_COMPARE_WITH_TIMEOUT(readings.names.size() + driver.messageTexts().size(),
                              shown.size() + messages.size(), 10000);
    if (copies.size() == 1) {
        QCOMPARE(readings.names, shown);
    } else {
        QStringList names = readings.names;
        names.sort();
        shown.sort();
        QCOMPARE(names, shown);
    }
    QCOMPARE(driver.messageTexts(), messages);
    QTRY_COMPARE(VisibleProgramWindows(), windows);
    if (!shown.isEmpty())
        QCOMPARE(ShownReadingName(), readings.names.constLast());
    // The window that shows the outcome comes to the front, ready for the keyboard.
    QTRY_COMPARE(QApplication::activeWindow(), ProgramWindow(windows.constLast()));
    DeleteProgramWindows();
}

void HandOverTest::garbageMessageIsIgnored_data() {
    QTest::addColumn<QByteArray>("message");
    QTemporaryDir home;
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/ann.zod"));
    QTest::newRow("no line feed") << path;
    QTest::newRow("relative path") << QByteArray("ann.zod\n");
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("NUL inside") << QByteArray(path + '\0' + "x\n");
    QTest::newRow("two lines") << QByteArray(path + '\n' + path + '\n');
    QTest::newRow("oversized") << QByteArray(1 << 20, '/') + '\n';
    // Past the longest message, though the path names a reading that opens.
    QTest::newRow("oversized path of a real reading") << QByteArray(5000, '/') + "@ann@\n";
}

void HandOverTest::garbageMessageIsIgnored() {
    QFETCH(QByteArray, message);
    QTemporaryDir home;
    const QString ann = home.filePath(QStringLiteral("ann.zod"));
    WriteAnnsReading(ann);
    message.replace("@ann@", QFile::encodeName(ann));
    ModalDriver driver;
    QVERIFY(StartApplication());
    ShownReadings readings;

    QLocalSocket socket;
    QByteArray answer;
    connect(&socket, &QLocalSocket::readyRead, [&] { answer += socket.readAll(); });
    socket.connectToServer(ReadingHandOver::DefaultServerPath());
    QVERIFY2(socket.waitForConnected(5000), qPrintable(socket.errorString()));
    socket.write(message);
    // A message without its line feed is over when the sender hangs up.
    if (!message.endsWith('\n'))
        socket.disconnectFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(socket.state(), QLocalSocket::UnconnectedState, 10000);
    QTest::qWait(200);
    // Dropped unanswered: the sender knows its message was not taken.
    QCOMPARE(answer, QByteArray());
    QCOMPARE(readings.names, QStringList());
    QCOMPARE(driver.messageTexts(), QStringList());
    QCOMPARE(VisibleProgramWindows(), QStringList{QStringLiteral("frmMain")});

    // The server still takes a sound message afterwards, and answers it.
    socket.connectToServer(ReadingHandOver::DefaultServerPath());
    QVERIFY(socket.waitForConnected(5000));
    socket.write(QFile::encodeName(ann) + '\n');
    QTRY_COMPARE_WITH_TIMEOUT(readings.names, QStringList{QStringLiteral("Ms. Ann")}, 10000);
    QTRY_COMPARE(answer, QByteArray(1, '\x06'));
    DeleteProgramWindows();
}

#ifndef Q_OS_WIN
// A copy killed outright leaves its lock and its socket behind; the next copy takes both over,
// and hands over work again. Linux's own: on Windows a named pipe goes with the process that made
// it, and has no file or permissions to look at.
void HandOverTest::crashedCopysLeftoversAreTakenOver() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    const QString socketPath = home.filePath(QStringLiteral("solvane.socket"));
    {
        ProgramRun crashed(home.path());
        QTRY_VERIFY_WITH_TIMEOUT(crashed.lines().contains(entryShown), 30000);
        QVERIFY(QFile::exists(socketPath));
        QCOMPARE(QFileInfo(socketPath).permissions() &
                     (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }
    QVERIFY(QFile::exists(socketPath));
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("solvane.lock"))));

    ProgramRun next(home.path());
    QTRY_VERIFY2_WITH_TIMEOUT(next.lines().contains(entryShown), qPrintable(next.errors()), 30000);
    ProgramRun second(home.path(), {QStringLiteral("ann.zod")});
    QVERIFY(second.process().waitForFinished(30000));
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.lines(), QStringList());
    QTRY_VERIFY2_WITH_TIMEOUT(next.lines().contains("window frmSignDetails"),
                              qPrintable(next.errors()), 30000);
}
#endif

void HandOverTest::unansweredHandOver_data() {
    QTest::addColumn<Unanswering>("runningCopy");
    // true: the second copy opens the reading itself, as the running copy; false: it says in a
    // box that it could not hand it over, and ends.
    QTest::addColumn<bool>("opensItself");
    QTest::newRow("closing, connections dropped unread") << Unanswering::ClosesAtOnce << true;
    QTest::newRow("ends mid-hand-over") << Unanswering::EndsMidHandOver << true;
    QTest::newRow("frozen, never answers") << Unanswering::NeverAnswers << false;
}

// A reading is never lost on the way in: unanswered, it is opened by the second copy once the
// running copy has ended, or the user is told which file did not arrive.
void HandOverTest::unansweredHandOver() {
    QFETCH(Unanswering, runningCopy);
    QFETCH(bool, opensItself);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString ann = home.filePath(QStringLiteral("ann.zod"));
    WriteAnnsReading(ann);
    StandInCopy running(LockFolderOfCopies(home.path()), runningCopy);

    ProgramRun second(home.path(), {QStringLiteral("ann.zod")});
    if (opensItself) {
        QTRY_VERIFY2_WITH_TIMEOUT(second.lines().contains("window frmSignDetails"),
                                  qPrintable(second.errors()), 30000);
        QCOMPARE(second.process().state(), QProcess::Running);
        QCOMPARE(LockOwner(LockFolderOfCopies(home.path()) + QStringLiteral("/solvane.lock")),
                 second.process().processId());
        QVERIFY(!second.lines().join(u'\n').contains(QStringLiteral("box")));
        return;
    }
    QVERIFY(second.process().waitForFinished(60000));
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.lines(),
             (QStringList{QStringLiteral("box Critical Solvane: Solvane is running but does not "
                                         "answer, so these readings could not be handed to it:"),
                          QDir::toNativeSeparators(ann)}));
}

#ifndef Q_OS_WIN
// The rest is Linux's own: a Unix socket's address length, the runtime folder's permissions, the
// process's descriptor limit and /proc, and file names as bytes, where Windows names are Unicode.

// A runtime folder deeper than a socket address can name still gets its hand-over.
void HandOverTest::socketPathTooLongForAnAddress() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    const QString runtime = home.filePath(QString(120, u'r'));
    QVERIFY(QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QFile::encodeName(runtime + QStringLiteral("/solvane.socket")).size() > 108);

    ProgramRun first(home.path(), {}, Platform::Offscreen, runtime);
    QTRY_VERIFY2_WITH_TIMEOUT(first.lines().contains(entryShown), qPrintable(first.errors()),
                              30000);
    QVERIFY(QFileInfo(runtime + QStringLiteral("/solvane.socket")).exists());
    ProgramRun second(home.path(), {QStringLiteral("ann.zod")}, Platform::Offscreen, runtime);
    QVERIFY(second.process().waitForFinished(30000));
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.lines(), QStringList());
    QTRY_VERIFY2_WITH_TIMEOUT(first.lines().contains("window frmSignDetails"),
                              qPrintable(first.errors()), 30000);
}

// With no folder that only the user can write, no socket is made anywhere: each copy runs on its
// own, opens its own reading, and says that copies are not counted.
void HandOverTest::noPrivateFolderNoSocket() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    const QString runtime = home.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(runtime));
    QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
    QFile notAFolder(home.filePath(QStringLiteral("cache")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_CACHE_HOME"), notAFolder.fileName());
    // Qt's own stand-in for an unusable runtime folder goes in the temporary folder: none here.
    extra.insert(QStringLiteral("TMPDIR"), notAFolder.fileName());
    const bool rootSocketBefore = QFileInfo::exists(QStringLiteral("/solvane.socket"));

    ProgramRun first(home.path(), {}, Platform::Offscreen, runtime, {}, extra);
    QTRY_VERIFY2_WITH_TIMEOUT(first.lines().contains(entryShown), qPrintable(first.errors()),
                              30000);
    ProgramRun second(home.path(), {QStringLiteral("ann.zod")}, Platform::Offscreen, runtime, {},
                      extra);
    QTRY_VERIFY2_WITH_TIMEOUT(second.lines().contains("window frmSignDetails"),
                              qPrintable(second.errors()), 30000);
    QVERIFY(second.errors().contains(QStringLiteral("would not be noticed")));
    QVERIFY(!first.lines().contains("window frmSignDetails"));
    QCOMPARE(QDir(runtime).entryList(QDir::System | QDir::Files), QStringList());
    QCOMPARE(QFileInfo::exists(QStringLiteral("/solvane.socket")), rootSocketBefore);
}

// Out of file descriptors, the running copy neither spins on connections it cannot accept nor
// loses them: accepting waits, and goes on once descriptors are free again.
void HandOverTest::outOfDescriptorsAcceptingWaits() {
#ifdef SOLVANE_SANITIZED
    QSKIP("the sanitizers check memory through descriptors of their own, and out of descriptors "
          "they report every call as a fault");
#endif
    QTemporaryDir home;
    QVERIFY(home.isValid());
    WriteAnnsReading(home.filePath(QStringLiteral("ann.zod")));
    ProgramRun first(home.path(), {}, Platform::Offscreen, QString(), [] {
        const rlimit few{64, 64};
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    QTRY_VERIFY2_WITH_TIMEOUT(first.lines().contains(entryShown), qPrintable(first.errors()),
                              30000);
    // More idle connections than it has descriptors left.
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < 100; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(home.filePath(QStringLiteral("solvane.socket")));
        QVERIFY(idle.back()->waitForConnected(5000));
    }
    const qint64 busyBefore = CpuTicks(first.process().processId());
    QTest::qWait(1000);
    const qint64 busy = CpuTicks(first.process().processId()) - busyBefore;
    // Waiting costs next to nothing; spinning would take the whole second.
    QVERIFY2(busy < ::sysconf(_SC_CLK_TCK) / 4, qPrintable(QString::number(busy)));

    idle.clear();
    ProgramRun second(home.path(), {QStringLiteral("ann.zod")});
    QTRY_COMPARE_WITH_TIMEOUT(second.process().state(), QProcess::NotRunning, 30000);
    QCOMPARE(second.process().exitCode(), 0);
    QCOMPARE(second.lines(), QStringList());
    QTRY_VERIFY2_WITH_TIMEOUT(first.lines().contains("window frmSignDetails"),
                              qPrintable(first.errors()), 30000);
}

void HandOverTest::namesThatAreNotUtf8Open_data() {
    // The name as printf writes it.
    QTest::addColumn<QString>("name");
    // Given to a running copy through the hand-over, or to the first copy on its command line.
    QTest::addColumn<bool>("handedOver");
    for (const bool handedOver : {false, true}) {
        const char* way = handedOver ? "handed over" : "command line";
        QTest::addRow("Latin-1 letters, %s", way)
            << QStringLiteral("\\351t\\351.zod") << handedOver;
        QTest::addRow("a lone continuation byte, %s", way)
            << QStringLiteral("\\200.zod") << handedOver;
        QTest::addRow("an overlong slash, %s", way)
            << QStringLiteral("a\\300\\257b.zod") << handedOver;
    }
}

// A file whose name is not valid UTF-8 (copied from an old disk, say) opens like any other.
void HandOverTest::namesThatAreNotUtf8Open() {
    QFETCH(QString, name);
    QFETCH(bool, handedOver);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString ann = home.filePath(QStringLiteral("ann.zod"));
    WriteAnnsReading(ann);
    const QByteArray bytes = QFile::encodeName(home.path()) + '/' + NameBytes(name);
    QCOMPARE(::rename(QFile::encodeName(ann).constData(), bytes.constData()), 0);
    // Qt cannot name the file to remove it with its folder.
    const auto remove = qScopeGuard([&bytes] { ::unlink(bytes.constData()); });

    std::unique_ptr<ProgramRun> first;
    if (handedOver) {
        first = std::make_unique<ProgramRun>(home.path());
        QTRY_VERIFY2_WITH_TIMEOUT(first->lines().contains(entryShown), qPrintable(first->errors()),
                                  30000);
    }
    const std::unique_ptr<ProgramRun> started = StartWithRawArgument(home.path(), name);
    ProgramRun& shows = handedOver ? *first : *started;
    QTRY_VERIFY2_WITH_TIMEOUT(shows.lines().contains("window frmSignDetails"),
                              qPrintable(shows.lines().join(u'\n') + shows.errors()), 30000);
    QVERIFY2(!shows.lines().join(u'\n').contains(QStringLiteral("box")),
             qPrintable(shows.lines().join(u'\n')));
    if (handedOver) {
        QTRY_COMPARE_WITH_TIMEOUT(started->process().state(), QProcess::NotRunning, 30000);
        QCOMPARE(started->process().exitCode(), 0);
        QCOMPARE(started->lines(), QStringList());
    }
}

// An error names the file as a file manager shows it: each byte that is not UTF-8 as U+FFFD.
void HandOverTest::unopenableNameIsShownAsTheFileManagerShowsIt() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const std::unique_ptr<ProgramRun> run =
        StartWithRawArgument(home.path(), QStringLiteral("\\351t\\351.zod"));
    QTRY_VERIFY2_WITH_TIMEOUT(run->lines().size() >= 2, qPrintable(run->errors()), 30000);
    QCOMPARE(run->lines().at(1), QStringLiteral("box Critical Solvane: The reading could not be "
                                                "opened from \ufffdt\ufffd.zod."));
}
#endif

QTEST_MAIN(HandOverTest)
#include "tst_handover.moc"
