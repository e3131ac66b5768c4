/*
 * Kept bytes turn back into their raw bytes, and names are made absolute or displayable without
 * decoding their bytes again.
 */
#include "core/format/FileNames.h"

#include "core/format/KeptBytes.h"

#include <QDir>

QByteArray NativeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // The loop runs one past the end so the text after the last kept byte is still flushed;
    // U+DCE9, for example, becomes byte 0xDCE9 - 0xDC80 + 0x80 = 0xE9.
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
