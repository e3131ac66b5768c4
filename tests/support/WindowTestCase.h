#pragma once

#include "support/ProgramWindows.h"

#include <QObject>
#include <QStandardPaths>

// The set-up and clean-up the suites that show the program's windows share: settings and other
// per-user places go to test folders for the whole run, and every window a test leaves loaded is
// deleted after it. A suite derives from it; one that declares its own cleanup deletes the
// windows there.
class WindowTestCase : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { DeleteProgramWindows(); }
};
