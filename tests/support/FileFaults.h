#pragma once

#include <QString>

#include <memory>

// Faults a test puts in the way of a file, as far as the system has them. Where it has no such
// fault, the maker says why, for the test to skip that case with the reason.

// What the system says of each failure, as Qt reports it.
enum class FileFault { Missing, TooLarge, SymlinkLoop, NameTooLong, NoPermission };
QString FileFaultText(FileFault fault);

// Lowers the size of the largest file this process may write while it lives, as a disk that
// fills up would stop a write; a write past it fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Why the system cannot limit it; empty where it can.
    static QString Unsupported();

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

// Each makes the file at path, or makes the file there unreadable; an empty text when done, or
// else why it cannot be done here.
QString MakePipe(const QString& path);
QString MakeSymlinkLoop(const QString& path);
QString MakeUnreadable(const QString& path);

// Why the system cannot name a file so (name is one name, or a folder and a name); empty when it
// can.
QString CannotNameAFile(const QString& name);

// Why Qt's own settings are no file that a test could leave locked; empty when they are one.
QString QtSettingsAreNoFile();
