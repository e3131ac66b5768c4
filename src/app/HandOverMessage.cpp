/*
 * Builds and checks the one-line hand-over message: an absolute native path plus a line feed,
 * refused when it is longer than the maximum.
 */
#include "app/HandOverMessage.h"

#include "core/format/FileNames.h"

#include <QDir>

QByteArray HandOverMessage(const QString& path) {
    const QByteArray message = NativeFileName(AbsoluteFileName(path)) + '\n';
    return message.size() > maximumHandOverMessage ? QByteArray() : message;
}

QString PathInHandOverMessage(const QByteArray& message) {
    if (!message.endsWith('\n') || message.size() > maximumHandOverMessage)
        return {};
    const QByteArray bytes = message.chopped(1);
    // An embedded null byte or a second line feed means the message is not one path.
    if (bytes.isEmpty() || bytes.contains('\0') || bytes.contains('\n'))
        return {};
    const QString path = FileNameFromNative(bytes);
    return QDir::isAbsolutePath(path) ? path : QString();
}
