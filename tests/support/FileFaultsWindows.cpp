/*
 * Gives the Windows side of the file faults. Error texts are Qt's rendering of Windows error
 * codes, and each fault the system cannot make returns a reason for the test to skip. The size
 * limit keeps no state and does nothing. A name is refused only when it holds a reserved
 * character.
 */
#include "support/FileFaults.h"

#include <QRegularExpression>
#include <QtGlobal>

QString FileFaultText(FileFault fault) {
    // Qt reports the system's own message for each (Wine's wording differs from Windows').
    constexpr int fileNotFound = 2;
    constexpr int accessDenied = 5;
    constexpr int diskFull = 112;
    constexpr int cannotResolveName = 1921;
    switch (fault) {
    case FileFault::Missing:
        return qt_error_string(fileNotFound);
    case FileFault::TooLarge:
        // Windows has no per-process size limit, so a file too large is reported with the
        // disk-full message.
        return qt_error_string(diskFull);
    case FileFault::SymlinkLoop:
        return qt_error_string(cannotResolveName);
    case FileFault::NameTooLong:
        // Qt opens long paths whole on Windows: a name longer than a name can be is no file.
        return qt_error_string(fileNotFound);
    case FileFault::NoPermission:
        return qt_error_string(accessDenied);
    }
    // Reached only for a value outside the enum, and then gives an empty text.
    return {};
}

struct FileSizeLimit::Saved {};

FileSizeLimit::FileSizeLimit(qint64) {}

FileSizeLimit::~FileSizeLimit() = default;

QString FileSizeLimit::Unsupported() {
    return QStringLiteral("Windows has no limit on the size of the files a process writes");
}

QString MakePipe(const QString&) {
    return QStringLiteral("Windows keeps its pipes out of the file system");
}

QString MakeSymlinkLoop(const QString&) {
    return QStringLiteral(
        "a symbolic link on Windows needs administrator rights or developer mode");
}

QString MakeUnreadable(const QString&) {
    return QStringLiteral("Windows has no permission bits that keep a file from its owner");
}

QString QtSettingsAreNoFile() {
    return QStringLiteral("Qt keeps its own settings in the registry on Windows");
}

QString CannotNameAFile(const QString& name) {
    // Any one of these characters makes the name impossible on Windows. Every other name is
    // accepted.
    if (name.contains(QRegularExpression(QStringLiteral("[<>:\"|?*]"))))
        return QStringLiteral("Windows file names cannot hold <, >, :, \", |, ? or *");
    return {};
}
