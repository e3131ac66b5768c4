// File names on Linux: bytes that need not be valid UTF-8, and files opened without waiting on
// a pipe.
#include "core/format/FileNames.h"
#include "core/format/KeptBytes.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
}

OpenProblem OpenRegularFile(QFile& file, const QString& name, QString* systemReason) {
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
}
