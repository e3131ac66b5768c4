#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {

// Both readings know the same options: the help lists them all, and neither reading takes an
// option of the program for an unknown one.
void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("Sun sign readings you can print and save."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A reading file (.zod) to open at start."),
                                 QStringLiteral("[file]"));
    // Qt's own options are words after a single dash; read as bundled letters, "-stylesheet"
    // would hold -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

} // namespace

void AnswerHelpOrVersion(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    // An unknown option may be one of Qt's own, which only the application object can tell:
    // ReadingFileArgument judges it.
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help"));
    if (!help && !parser.isSet(QStringLiteral("version")))
        return;

    // The parser prints through a core application, which needs no display: the usage line
    // names the program as it was called, the version line gives the product name and version.
    // Both end the process, so the name set here never reaches the settings or the single-copy
    // lock, which go by the executable's name.
    QCoreApplication information(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Solvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SOLVANE_VERSION));
    if (help)
        parser.showHelp();
    parser.showVersion();
}

QString ReadingFileArgument() {
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(QCoreApplication::arguments());
    return parser.positionalArguments().value(0);
}
