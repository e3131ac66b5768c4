#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString version = QStringLiteral(SOLVANE_VERSION);
const QString desktopEntry =
    QStringLiteral("usr/share/applications/example.solvane.Solvane.desktop");

struct ToolRun {
    int exitCode = -1;
    QString output;
};

// Runs a program in folder and waits for it; its output, errors included, says why it failed.
ToolRun RunTool(const QString& folder, const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The value of one key of a desktop entry, empty when the entry has no such key.
QString DesktopEntryValue(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString prefix = key + u'=';
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

// The lines of a rendered manual page from the heading to the next heading.
QString ManualSection(const QString& page, const QString& heading) {
    QStringList lines;
    bool inside = false;
    for (const QString& line : page.split(u'\n')) {
        const bool isHeading = !line.isEmpty() && line.at(0).isUpper();
        if (isHeading)
            inside = line == heading;
        else if (inside)
            lines << line;
    }
    return lines.join(u'\n');
}

// Every "-x" and "--word" that begins a line of text, sorted.
QStringList OptionsListed(const QString& text) {
    static const QRegularExpression option(QStringLiteral("^\\s+(-\\w)?(?:, )?(--[\\w-]+)?"),
                                           QRegularExpression::MultilineOption);
    QStringList found;
    for (auto match = option.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        for (int group : {1, 2}) {
            if (!next.captured(group).isEmpty())
                found << next.captured(group);
        }
    }
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

// The Debian package as a user gets it: unpacked into a scratch folder, its program run, and its
// desktop entry, metadata and reading-file type checked the way desktops and software centres
// read them.
class PackageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void packageCarriesTheVersionAndComputedDependencies();
    void installedProgramTellsItsVersion();
    void installedFilesValidate_data();
    void installedFilesValidate();
    void readingFilesOpenWithSolvane();
    void debianCheckerFindsNoFault();
    void programCarriesNoLibrarySearchPath();
    void printLibraryComesOnlyWithThePrintModule();
    void manualPageListsTheProgramsOptions();

private:
    QString m_package;
    QTemporaryDir m_root;
};

void PackageTest::initTestCase() {
    const QDir folder(QStringLiteral(SOLVANE_PACKAGE_FOLDER));
    const QStringList packages =
        folder.entryList({QStringLiteral("solvane_%1_*.deb").arg(version)}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = folder.filePath(packages.constFirst());
    QVERIFY(m_root.isValid());
    const ToolRun unpack = RunTool(m_root.path(), QStringLiteral("dpkg"),
                                   {QStringLiteral("-x"), m_package, m_root.path()});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
}

void PackageTest::packageCarriesTheVersionAndComputedDependencies() {
    const ToolRun fields = RunTool(m_root.path(), QStringLiteral("dpkg-deb"),
                                   {QStringLiteral("--field"), m_package, QStringLiteral("Package"),
                                    QStringLiteral("Version"), QStringLiteral("Depends")});
    QVERIFY2(fields.exitCode == 0, qPrintable(fields.output));
    const QStringList lines = fields.output.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("Package: solvane"));
    QCOMPARE(lines.value(1), QStringLiteral("Version: ") + version);
    // Worked out by dpkg-shlibdeps from the program itself.
    QVERIFY2(lines.value(2).contains(QStringLiteral("libqt6widgets6 (>=")),
             qPrintable(lines.value(2)));
    // Qt's own translations, so that its boxes and file dialogs speak the program's language.
    QVERIFY2(lines.value(2).contains(QStringLiteral("qt6-translations-l10n")),
             qPrintable(lines.value(2)));

    QFile metainfo(
        m_root.filePath(QStringLiteral("usr/share/metainfo/example.solvane.Solvane.metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QVERIFY(metainfo.readAll().contains(
        QStringLiteral("<release version=\"%1\"").arg(version).toUtf8()));
}

void PackageTest::installedProgramTellsItsVersion() {
    const ToolRun run = RunTool(m_root.path(), m_root.filePath(QStringLiteral("usr/bin/solvane")),
                                {QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, QStringLiteral("Solvane %1\n").arg(version));
}

void PackageTest::installedFilesValidate_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("desktop entry")
        << QStringLiteral("desktop-file-validate") << QStringList{desktopEntry};
    // Checks the metadata together with the desktop entry and icons it refers to.
    QTest::newRow("AppStream metadata")
        << QStringLiteral("appstreamcli")
        << QStringList{QStringLiteral("validate-tree"), QStringLiteral("--no-net"),
                       QStringLiteral(".")};
}

void PackageTest::installedFilesValidate() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const ToolRun run = RunTool(m_root.path(), program, arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

void PackageTest::readingFilesOpenWithSolvane() {
    // Only the package's own type database is built and looked at.
    QTemporaryDir emptyHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(emptyHome.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root.filePath(QStringLiteral("usr/share"))));
    // It reports a package it cannot read, but always ends with 0.
    const ToolRun update = RunTool(m_root.path(), QStringLiteral("update-mime-database"),
                                   {QStringLiteral("usr/share/mime")});
    QVERIFY2(update.exitCode == 0 && update.output.isEmpty(), qPrintable(update.output));
    const QMimeDatabase types;

    const QMimeType reading =
        types.mimeTypeForFile(QStringLiteral("ann.zod"), QMimeDatabase::MatchExtension);
    QCOMPARE(reading.name(), QStringLiteral("application/x-solvane-reading"));
    QCOMPARE(reading.comment(), QStringLiteral("Solvane reading"));
    // A document icon of its own, in the icon theme.
    QCOMPARE(reading.iconName(), QStringLiteral("application-x-solvane-reading"));
    QVERIFY(QFile::exists(
        m_root.filePath(QStringLiteral("usr/share/icons/hicolor/scalable/mimetypes/%1.svg")
                            .arg(reading.iconName()))));
    // Solvane refuses an upper-case ".ZOD", so such a file is not offered to it.
    QVERIFY(types.mimeTypeForFile(QStringLiteral("ANN.ZOD"), QMimeDatabase::MatchExtension) !=
            reading);

    const QString entry = m_root.filePath(desktopEntry);
    QCOMPARE(DesktopEntryValue(entry, QStringLiteral("MimeType")), reading.name() + u';');
    QCOMPARE(DesktopEntryValue(entry, QStringLiteral("Exec")), QStringLiteral("solvane %f"));
}

// Debian's own checker, at its strictest: no error and no warning. What it leaves at "info" or
// below is printed with the result.
void PackageTest::debianCheckerFindsNoFault() {
    const ToolRun run =
        RunTool(m_root.path(), QStringLiteral("lintian"),
                {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                 QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package});
    qInfo().noquote() << run.output;
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    static const QRegularExpression fault(QStringLiteral("^[EW]: "),
                                          QRegularExpression::MultilineOption);
    QVERIFY2(!run.output.contains(fault), qPrintable(run.output));
}

// Qt is found where the system keeps it, never through a path built into the program.
void PackageTest::programCarriesNoLibrarySearchPath() {
    const ToolRun run = RunTool(m_root.path(), QStringLiteral("readelf"),
                                {QStringLiteral("--dynamic"), QStringLiteral("usr/bin/solvane")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.output.contains(QStringLiteral("(NEEDED)")), qPrintable(run.output));
    QVERIFY2(!run.output.contains(QStringLiteral("(RUNPATH)")) &&
                 !run.output.contains(QStringLiteral("(RPATH)")),
             qPrintable(run.output));
}

// The program starts without the print library; the module it loads on the first Print brings it,
// lies where the program looks for it, and is the file the program was built to load.
void PackageTest::printLibraryComesOnlyWithThePrintModule() {
    const QString printLibrary = QStringLiteral("libQt6PrintSupport");
    const ToolRun program =
        RunTool(m_root.path(), QStringLiteral("readelf"),
                {QStringLiteral("--dynamic"), QStringLiteral("usr/bin/solvane")});
    QVERIFY2(program.exitCode == 0, qPrintable(program.output));
    QVERIFY2(!program.output.contains(printLibrary), qPrintable(program.output));

    const QString module = QDir::cleanPath(m_root.filePath(QStringLiteral("usr/bin/")) +
                                           QStringLiteral("/" SOLVANE_PRINT_MODULE));
    QVERIFY2(QFileInfo(module).isFile(), qPrintable(module));
    const ToolRun loaded =
        RunTool(m_root.path(), QStringLiteral("readelf"), {QStringLiteral("--dynamic"), module});
    QVERIFY2(loaded.exitCode == 0, qPrintable(loaded.output));
    QVERIFY2(loaded.output.contains(printLibrary), qPrintable(loaded.output));

    // The program loads only the module whose size and digest the build recorded: the packed one
    // must be that very file, as the build left it.
    QFile packed(module);
    QFile built(QStringLiteral(SOLVANE_BUILT_PRINT_MODULE));
    QVERIFY(packed.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    QVERIFY2(packed.readAll() == built.readAll(),
             "the packed print module differs from the built one");
}

// The options the installed manual page describes are exactly those the program's help lists.
void PackageTest::manualPageListsTheProgramsOptions() {
    const ToolRun page =
        RunTool(m_root.path(), QStringLiteral("man"),
                {QStringLiteral("--local-file"), QStringLiteral("--warnings"), QStringLiteral("-E"),
                 QStringLiteral("UTF-8"), QStringLiteral("-P"), QStringLiteral("cat"),
                 m_root.filePath(QStringLiteral("usr/share/man/man1/solvane.1.gz"))});
    QVERIFY2(page.exitCode == 0, qPrintable(page.output));
    const ToolRun help = RunTool(m_root.path(), m_root.filePath(QStringLiteral("usr/bin/solvane")),
                                 {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);

    const QStringList helpOptions = OptionsListed(help.output);
    QCOMPARE(helpOptions, (QStringList{"--help", "--help-all", "--version", "-h", "-v"}));
    QCOMPARE(OptionsListed(ManualSection(page.output, QStringLiteral("OPTIONS"))), helpOptions);

    // And what the help cannot say.
    for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "READING FILES", "FILES"})
        QVERIFY2(page.output.contains(u'\n' + QLatin1String(heading) + u'\n'), heading);
    QVERIFY(page.output.contains(QStringLiteral("solvane [options] [file...]")));
    QVERIFY(page.output.contains(QStringLiteral("solvane.conf")));
}

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
