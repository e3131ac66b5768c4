/*
 * Makes the file faults on a POSIX system, which can make each of them, so every maker returns an
 * empty reason. Error texts come from strerror for the matching errno value. The size limit lowers
 * the soft RLIMIT_FSIZE and ignores SIGXFSZ while the object lives, and its destructor restores
 * both.
 */
#include "support/FileFaults.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

QString FileFaultText(FileFault fault) {
    // NoPermission, the only case left after the others, falls through to EACCES.
    const int error = fault == FileFault::Missing       ? ENOENT
                      : fault == FileFault::TooLarge    ? EFBIG
                      : fault == FileFault::SymlinkLoop ? ELOOP
                      : fault == FileFault::NameTooLong ? ENAMETOOLONG
                                                        : EACCES;
    return QString::fromLocal8Bit(std::strerror(error));
}

struct FileSizeLimit::Saved {
    rlimit limit{};
    void (*handler)(int) = nullptr;
};

FileSizeLimit::FileSizeLimit(qint64 bytes)
    : m_saved(std::make_unique<Saved>()) {
    ::getrlimit(RLIMIT_FSIZE, &m_saved->limit);
    // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of ending the process.
    // The old handler is kept so the destructor can put it back.
    m_saved->handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = m_saved->limit;
    // Only the soft limit is lowered and the hard limit stays, so the destructor can raise the
    // soft limit back.
    lowered.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved->limit);
    std::signal(SIGXFSZ, m_saved->handler);
}

QString FileSizeLimit::Unsupported() {
    return {};
}

// The system has each of these: failing to make one is the test's own failure, not a reason to
// skip.
QString MakePipe(const QString& path) {
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("cannot make the pipe %s", qPrintable(path));
    return {};
}

QString MakeSymlinkLoop(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    // A link that points at its own path makes any open of it fail with ELOOP.
    if (::symlink(encoded.constData(), encoded.constData()) != 0)
        qFatal("cannot make the link %s", qPrintable(path));
    return {};
}

QString MakeUnreadable(const QString& path) {
    const QByteArray encoded = QFile::encodeName(path);
    if (::chmod(encoded.constData(), 0) != 0)
        qFatal("cannot take the permissions of %s", qPrintable(path));
    // A user allowed to override permissions can still read the file, and the test is then skipped
    // with this reason.
    if (::access(encoded.constData(), R_OK) == 0)
        return QStringLiteral("this user reads files whatever their permissions");
    return {};
}

QString QtSettingsAreNoFile() {
    return {};
}

QString CannotNameAFile(const QString&) {
    return {};
}
