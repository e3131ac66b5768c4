#include "core/format/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr char16_t firstKeptByte = 0xDC80;
constexpr char16_t lastKeptByte = 0xDCFF;

bool IsKeptByte(QChar c) {
    return c.unicode() >= firstKeptByte && c.unicode() <= lastKeptByte;
}

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when there is none.
qsizetype ValidSequenceLength(QByteArrayView bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80)
        return 1;
    const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (length == 0 || bytes.size() < length)
        return 0;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes.first(length));
    // Overlong forms, surrogates and values past U+10FFFF decode with an error.
    return utf8.hasError() ? 0 : length;
}

} // namespace

QString FileNameFromNative(const QByteArray& bytes) {
#ifdef Q_OS_WIN
    return QString::fromUtf8(bytes);
#else
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8(bytes);
    if (!utf8.hasError())
        return name;
    name.clear();
    QByteArrayView rest(bytes);
    while (!rest.isEmpty()) {
        const qsizetype length = ValidSequenceLength(rest);
        if (length == 0) {
            name.append(
                QChar(char16_t(firstKeptByte + (static_cast<unsigned char>(rest.front()) - 0x80))));
            rest = rest.sliced(1);
        } else {
            name.append(QString::fromUtf8(rest.first(length)));
            rest = rest.sliced(length);
        }
    }
    return name;
#endif
}

QByteArray NativeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !IsKeptByte(name.at(i)))
            continue;
        bytes.append(QStringView(name).sliced(start, i - start).toUtf8());
        if (i < name.size())
            bytes.append(char(name.at(i).unicode() - firstKeptByte + 0x80));
        start = i + 1;
    }
    return bytes;
}

QString AbsoluteFileName(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir::currentPath() + u'/' + name;
}

QString DisplayedFileName(const QString& name) {
    QString shown = QDir::toNativeSeparators(name);
    for (QChar& c : shown) {
        if (IsKeptByte(c))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

OpenProblem OpenRegularFile(QFile& file, const QString& name, QString* systemReason) {
#ifdef Q_OS_UNIX
    const QByteArray bytes = NativeFileName(name);
    const auto failed = [systemReason](int error) {
        *systemReason = qt_error_string(error);
        return OpenProblem::System;
    };
    struct stat status {};
    if (::stat(bytes.constData(), &status) != 0)
        return failed(errno);
    if (S_ISDIR(status.st_mode))
        return OpenProblem::Folder;
    if (!S_ISREG(status.st_mode))
        return OpenProblem::NotRegularFile;
    // Without waiting, in case a pipe took the regular file's place since the look above.
    const int descriptor = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return failed(errno);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return OpenProblem::NotRegularFile;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *systemReason = file.errorString();
        return OpenProblem::System;
    }
    return OpenProblem::None;
#else
    const QFileInfo info(name);
    if (info.isDir())
        return OpenProblem::Folder;
    if (info.exists() && !info.isFile())
        return OpenProblem::NotRegularFile;
    file.setFileName(name);
    if (!file.open(QIODevice::ReadOnly)) {
        *systemReason = file.errorString();
        return OpenProblem::System;
    }
    return OpenProblem::None;
#endif
}
