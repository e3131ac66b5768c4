/*
 * Converts between text and Windows-1252 one character per byte, using Latin-1 outside 0x80 to
 * 0x9F and the table inside that range. Encoding searches the table, while decoding indexes it
 * directly.
 */
#include "core/format/Windows1252.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> bytes80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

std::optional<char> ByteFor(char16_t character) {
    // A character from 0x80 to 0x9F takes this path only when the table holds it, so U+0081 gives
    // byte 0x81, but U+0080 is not in the table and fails.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    for (std::size_t i = 0; i < bytes80To9F.size(); ++i) {
        if (bytes80To9F[i] == character)
            return char(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> ToWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar character : text) {
        const std::optional<char> byte = ByteFor(character.unicode());
        // A single unmappable character, such as U+4E00, fails the whole text; it is not dropped.
        if (!byte)
            return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

QString FromWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x80 && value < 0xA0)
            text.append(QChar(bytes80To9F[value - 0x80]));
        else
            text.append(QChar(value));
    }
    return text;
}
