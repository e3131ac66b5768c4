// File names on Windows: UTF-16 already, and passed unchanged.
#include "core/format/FileNames.h"

#include <QFile>
#include <QFileInfo>

// The bytes are read as UTF-8 and no byte is kept as a surrogate on this platform.
QString FileNameFromNative(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

OpenProblem OpenRegularFile(QFile& file, const QString& name, QString* systemReason) {
    const QFileInfo info(name);
    if (info.isDir())
        return OpenProblem::Folder;
    // A name that does not exist passes both checks, so QFile::open reports it as a system
    // failure.
    if (info.exists() && !info.isFile())
        return OpenProblem::NotRegularFile;
    file.setFileName(name);
    if (!file.open(QIODevice::ReadOnly)) {
        *systemReason = file.errorString();
        return OpenProblem::System;
    }
    return OpenProblem::None;
}
