/*
 * Drives the built Windows installer end to end against the current user's registry and data
 * folders. initTestCase first checks that the setup program exists and that the install folder
 * does not, then runs the setup silently once. Every later slot inspects that one installation.
 * QTest runs the slots in declaration order, and the last one runs the uninstaller, so it has to
 * stay last. The helpers read registry values through QSettings' native format, run programs with
 * a one-minute limit, and poll for conditions that only settle after a process has already
 * returned.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Per-user file-type registrations live under this key; both the .zod extension and the
// Solvane.Reading type it points to are looked up beneath it.
const QString userClasses = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes");
// The entry behind the installed-apps list; the uninstall test waits for this key to vanish before
// it checks what remains.
const QString uninstallKey = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Solvane");
// The program's own settings, which uninstalling must leave in place.
const QString settingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Solvane");

// Built from GenericDataLocation, so it follows whichever user runs the test; the same base also
// holds the running-instance folder used by readingOpensThroughItsFileType.
QString InstallFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Programs/Solvane");
}

// The shortcut sits in ApplicationsLocation, the user's Start-menu programs folder.
QString StartMenuShortcut() {
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
           QStringLiteral("/Solvane.lnk");
}

// A default value, or a named one, of a key of the user's registry; empty when it is missing.
QString RegistryValue(const QString& key, const QString& name = QStringLiteral("Default")) {
    // A missing value gives an invalid QVariant, whose toString is empty, so a QCOMPARE against it
    // fails with a readable message instead of erroring.
    return QSettings(key, QSettings::NativeFormat).value(name).toString();
}

// QSettings offers no direct "key exists" test, so the key's parent is opened and searched for the
// last part among its child groups, ignoring case as the registry does; for
// "...\Uninstall\Solvane" the parent is "...\Uninstall" and the child "Solvane".
bool RegistryKeyExists(const QString& key) {
    const int split = key.lastIndexOf(u'\\');
    return QSettings(key.left(split), QSettings::NativeFormat)
        .childGroups()
        .contains(key.mid(split + 1), Qt::CaseInsensitive);
}

// Runs a program to its end, at most a minute.
int Run(const QString& program, const QStringList& arguments) {
    // Returns -1 both when the program is still running after a minute and when it crashed, so
    // callers comparing against 0 reject either.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Checks done before the deadline, so a condition that already holds returns at once; otherwise it
// polls every 200 ms. qWait keeps the event loop turning between polls. It returns false only once
// the deadline has passed with the condition still false.
bool WaitUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(200);
    }
    return true;
}

} // namespace

class InstallerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsItsFiles_data();
    void installsItsFiles();
    void registersItself_data();
    void registersItself();
    void readingOpensThroughItsFileType();
    void uninstallLeavesNothingButReadingsAndSettings();
};

void InstallerTest::initTestCase() {
    // SOLVANE_SETUP is a compile-time path to the setup program.
    QVERIFY2(QFileInfo::exists(QStringLiteral(SOLVANE_SETUP)),
             "build the installer first: cmake --build <dir> --target installer");
    // Leftovers from an earlier failed run stop the suite here rather than making later checks
    // pass on an old installation.
    QVERIFY(!QFileInfo::exists(InstallFolder()));
    // "/S" runs the setup without its dialogs; anything other than exit code 0 aborts the whole
    // suite.
    QCOMPARE(Run(QStringLiteral(SOLVANE_SETUP), {QStringLiteral("/S")}), 0);
}

void InstallerTest::installsItsFiles_data() {
    QTest::addColumn<QString>("file");
    const QString folder = InstallFolder() + u'/';
    // Each name is both the row's tag and a path relative to the install folder, so a failing row
    // names the missing file.
    for (const char* file :
         {"solvane.exe", "uninstall.exe", "modules/solvane_print.dll", "Qt6Core.dll",
          "Qt6Network.dll", "libstdc++-6.dll", "libwinpthread-1.dll", "platforms/qwindows.dll",
          "styles/qwindowsvistastyle.dll", "qt.conf", "translations/qtbase_de.qm",
          "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "LICENSE.txt"})
        QTest::newRow(file) << folder + QLatin1String(file);
    QTest::newRow("Start-menu shortcut") << StartMenuShortcut();
}

void InstallerTest::installsItsFiles() {
    QFETCH(QString, file);
    // isFile rejects a folder or a missing path alike; the message carries the full path.
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
}

void InstallerTest::registersItself_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // Registry values hold backslashed paths, so the expected strings are converted to native
    // separators for the exact comparison.
    const QString program = QDir::toNativeSeparators(InstallFolder() + "/solvane.exe");
    const QString reading = userClasses + QStringLiteral("\\Solvane.Reading");
    QTest::newRow(".zod") << userClasses + QStringLiteral("\\.zod") << "Default"
                          << "Solvane.Reading";
    QTest::newRow("type name") << reading << "Default"
                               << "Solvane reading";
    QTest::newRow("document icon")
        << reading + QStringLiteral("\\DefaultIcon") << "Default" << program + QStringLiteral(",1");
    // Program and "%1" are each quoted so that paths with spaces stay single arguments;
    // readingOpensThroughItsFileType relies on this shape when it substitutes "%1" and splits the
    // command.
    QTest::newRow("open") << reading + QStringLiteral("\\shell\\open\\command") << "Default"
                          << u'"' + program + QStringLiteral("\" \"%1\"");
    QTest::newRow("apps name") << uninstallKey << "DisplayName"
                               << "Solvane";
    QTest::newRow("apps version") << uninstallKey << "DisplayVersion"
                                  << "2.05";
    QTest::newRow("apps publisher") << uninstallKey << "Publisher"
                                    << "The Solvane developers";
    QTest::newRow("apps uninstaller")
        << uninstallKey << "UninstallString"
        << u'"' + QDir::toNativeSeparators(InstallFolder() + "/uninstall.exe") + u'"';
}

void InstallerTest::registersItself() {
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, value);
    // Exact string comparison; a missing value reads as empty and fails against every expected
    // row.
    QCOMPARE(RegistryValue(key, name), value);
}

// Wine does not look up the user's own file types when it opens a file the shell's way, as
// Windows does: the registered command is read and run as the shell would run it. Solvane runs
// already (this test holds its lock and listens on its named pipe), so the copy the command starts
// hands the reading over, as a second start does, and the path that arrives is the reading's.
void InstallerTest::readingOpensThroughItsFileType() {
    // The temporary folder and the copied reading are removed when the test ends.
    QTemporaryDir folder;
    const QString reading = QDir::toNativeSeparators(folder.filePath(QStringLiteral("ann.zod")));
    QVERIFY(QFile::copy(QStringLiteral(SOLVANE_REFERENCE_READINGS "/ann.zod"), reading));
    // Follows the same chain the shell uses: extension to type name, then that type's open
    // command.
    const QString type = RegistryValue(userClasses + QStringLiteral("\\.zod"));
    QString command =
        RegistryValue(userClasses + u'\\' + type + QStringLiteral("\\shell\\open\\command"));
    // "%1" is replaced before splitting, so the quotes around it keep the path one argument when
    // splitCommand parses them.
    command.replace(QStringLiteral("%1"), reading);
    QStringList arguments = QProcess::splitCommand(command);
    // An empty or missing command splits into an empty list, which would leave no program to take.
    QVERIFY(!arguments.isEmpty());
    // The suite runs with a display (make test-windows).
    const QString program = arguments.takeFirst();

    const QString running =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Solvane";
    QVERIFY(QDir().mkpath(running));
    QLockFile lock(running + QStringLiteral("/Solvane.lock"));
    // tryLock(0) does not wait; it fails at once if a real instance already holds the lock.
    QVERIFY(lock.tryLock(0));
    QLocalServer server;
    // Limits the socket to the current user.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    QVERIFY2(server.listen(running + QStringLiteral("/Solvane.socket")),
             qPrintable(server.errorString()));

    // As the shell starts it: on Windows' own platform, whatever this test runs on.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Dropping QT_QPA_PLATFORM lets the started copy pick its platform by default, whatever
    // platform the test environment forces.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess started;
    started.setProcessEnvironment(environment);
    started.start(program, arguments);
    // On a timeout the message is the process's error, which tells apart a program that never
    // started from one that never connected.
    QVERIFY2(server.waitForNewConnection(60000), qPrintable(started.errorString()));
    QLocalSocket* connection = server.nextPendingConnection();
    QByteArray message;
    // Reads until the message ends in a newline, or until 30 seconds pass with nothing more
    // arriving.
    while (!message.endsWith('\n') && connection->waitForReadyRead(30000))
        message += connection->readAll();
    // Answers with a single byte and waits for it to be sent before expecting the started copy to
    // exit.
    connection->write("\x06");
    connection->waitForBytesWritten(5000);
    QVERIFY(started.waitForFinished(60000));
    QCOMPARE(started.exitCode(), 0);
    // chopped(1) drops the trailing newline. Both sides are normalised to forward slashes so
    // either separator form compares equal.
    QCOMPARE(QDir::fromNativeSeparators(QString::fromUtf8(message.chopped(1))),
             QDir::fromNativeSeparators(reading));
}

void InstallerTest::uninstallLeavesNothingButReadingsAndSettings() {
    // A reading left in the install folder is the user's data, so uninstalling has to keep it.
    const QString keptReading = InstallFolder() + QStringLiteral("/kept.zod");
    QVERIFY(QFile::copy(QStringLiteral(SOLVANE_REFERENCE_READINGS "/bob.zod"), keptReading));
    QSettings(settingsKey, QSettings::NativeFormat).setValue("Settings/Kept", 1);

    // The uninstaller copies itself away and returns at once; what it removes goes after.
    QCOMPARE(Run(InstallFolder() + QStringLiteral("/uninstall.exe"), {QStringLiteral("/S")}), 0);
    // Both waits together mean the removal work that follows the quick return has finished, before
    // the folder is listed.
    QVERIFY(WaitUntil([] { return !QFileInfo::exists(InstallFolder() + "/solvane.exe"); }, 60000));
    QVERIFY(WaitUntil([] { return !RegistryKeyExists(uninstallKey); }, 60000));

    // Anything besides kept.zod, such as a leftover DLL or subfolder, shows up in the failure
    // message; hidden entries are not listed.
    QCOMPARE(QDir(InstallFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kept.zod")});
    QVERIFY(!QFileInfo::exists(StartMenuShortcut()));
    QVERIFY(!RegistryKeyExists(userClasses + QStringLiteral("\\.zod")));
    QVERIFY(!RegistryKeyExists(userClasses + QStringLiteral("\\Solvane.Reading")));
    QCOMPARE(QSettings(settingsKey, QSettings::NativeFormat).value("Settings/Kept").toInt(), 1);

    // Cleanup restores the machine so the next run passes initTestCase's check; rmdir fails if
    // anything else is still in the folder.
    QVERIFY(QFile::remove(keptReading));
    QVERIFY(QDir().rmdir(InstallFolder()));
    QSettings(settingsKey, QSettings::NativeFormat).remove("Settings/Kept");
}

// The test itself shows no window, although the copy it starts needs a display.
QTEST_GUILESS_MAIN(InstallerTest)
#include "tst_installer.moc"
