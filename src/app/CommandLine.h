#pragma once

#include <QString>

// The command line: "solvane [file]", with --help and --version. It is read twice: once before
// the application object exists, for what needs no display, and once after, for the rest.

// Answers --help or --version and ends the process; returns when neither is asked for. Runs
// before the application object is made, so that neither needs a display.
void AnswerHelpOrVersion(int argc, char* argv[]);

// The reading file named on the command line, empty when none is. Runs once the application
// object has taken Qt's own options (-platform, -style and the like) out of the arguments: an
// option still unknown then ends the process with Qt's usual message and exit code.
QString ReadingFileArgument();
