#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Windows-1252, the code page reading files are stored in, one byte per character. Our own
// table, so files read and write the same whatever text codecs the Qt build carries.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number, in both directions, as Windows itself maps them: every
// byte decodes to some character and encoding gives the same byte back.

// The bytes of the text, or nothing when it holds a character the code page has no byte for.
std::optional<QByteArray> ToWindows1252(const QString& text);

QString FromWindows1252(QByteArrayView bytes);
