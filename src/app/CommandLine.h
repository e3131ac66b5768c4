#pragma once

#include <QStringList>

// The command line: "solvane [file...]", with --help, --help-all and --version, besides Qt's own
// options (-platform, -style, -reverse and the like). It is read twice: once before the
// application object exists, for everything that needs no display, and once after, for the
// files.

// Answers --help, --help-all and --version, and refuses an unknown option with the parser's
// message and exit code 1; each ends the process. Returns when the program is to start. Runs
// before the application object is made, so that none of them needs a display.
void AnswerCommandLine(int argc, char* argv[]);

// The reading files named on the command line, in order; empty when none is. Runs once the
// application object has taken Qt's own options out of argc and argv.
QStringList ReadingFileArguments(int argc, char* argv[]);
