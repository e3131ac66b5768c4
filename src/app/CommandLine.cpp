#include "app/CommandLine.h"

#include "core/format/FileNames.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

// Qt's own options, which the application object takes out of the arguments later. They are
// known here so that a mistyped option can be refused before any display is needed. Those that
// take a value, then those that do not; the X11 ones (-display, -name, -visual, -nograb, -dograb)
// are taken by the X11 platform.
const char* const qtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                          "platformtheme",   "plugin",
                                          "qwindowgeometry", "geometry",
                                          "qwindowtitle",    "title",
                                          "qwindowicon",     "icon",
                                          "session",         "style",
                                          "stylesheet",      "qmljsdebugger",
                                          "display",         "name",
                                          "visual"};
const char* const qtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// Both readings know the same options: the help lists the program's own, and neither reading
// takes an option of the program or of Qt for an unknown one.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Sun sign readings you can print and save."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("Reading files (.zod) to open at start, one after the other."),
        QStringLiteral("[file...]"));
    for (const char* name : qtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : qtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Qt's own options are words after a single dash; read as bundled letters, "-stylesheet"
    // would hold -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

} // namespace

void AnswerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    const bool understood = parser.parse(arguments);
    const bool helpAll = understood && parser.isSet(QStringLiteral("help-all"));
    if (understood && !helpAll && !parser.isSet(QStringLiteral("help")) &&
        !parser.isSet(QStringLiteral("version")))
        return;

    // From here the parser prints and ends the process. Qt's options, which --help-all lists,
    // are known only to a GUI application object, made here on the offscreen platform, which
    // needs no display; the rest prints through a core application. The usage line names the
    // program as it was called, the version line gives the product name and version; an error
    // begins with the executable's name. Nothing here reaches the settings or the single-copy
    // lock.
    if (helpAll) {
        std::vector<char*> offscreenArguments(argv, argv + argc);
        char platformOption[] = "-platform";
        char offscreen[] = "offscreen";
        offscreenArguments.push_back(platformOption);
        offscreenArguments.push_back(offscreen);
        offscreenArguments.push_back(nullptr);
        int offscreenCount = argc + 2;
        QApplication helpApplication(offscreenCount, offscreenArguments.data());
        QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(SOLVANE_VERSION));
        parser.process(QCoreApplication::arguments());
    }
    QCoreApplication information(argc, argv);
    if (understood) {
        QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
        QCoreApplication::setApplicationVersion(QStringLiteral(SOLVANE_VERSION));
    }
    parser.process(arguments);
}

QStringList ReadingFileArguments(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    // Qt reads the command line as the system keeps it, in UTF-16.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    const QStringList arguments = QCoreApplication::arguments();
#else
    // The bytes of each file name kept whole, even where they are not UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(FileNameFromNative(QByteArray(argv[i])));
#endif
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(arguments);
    return parser.positionalArguments();
}
