#include "support/FileFaults.h"

QString FileFaultText(FileFault fault) {
    // Qt reports Windows' own messages.
    switch (fault) {
    case FileFault::Missing:
        return QStringLiteral("The system cannot find the file specified.");
    case FileFault::TooLarge:
        return QStringLiteral("There is not enough space on the disk.");
    case FileFault::SymlinkLoop:
        return QStringLiteral("The name of the file cannot be resolved by the system.");
    case FileFault::NameTooLong:
        return QStringLiteral("The filename or extension is too long.");
    case FileFault::NoPermission:
        return QStringLiteral("Access is denied.");
    }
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
