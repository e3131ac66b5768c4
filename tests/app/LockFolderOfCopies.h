#pragma once

#include <QString>

// Where this test process and the copies of the program it starts meet: the folder of the
// single-copy lock and the hand-over channel, found the system's way.

// Called once, first: on Linux a private runtime folder of the test's own, with Qt's test mode;
// on Windows the user's own local application data, which the started copies use too (test mode
// would move this process's elsewhere).
void ShareLockFolderWithStartedCopies();

// The folder a copy started with home (ProgramRun) keeps its lock and channel in.
QString LockFolderOfCopies(const QString& home);
