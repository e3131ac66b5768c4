#include "core/format/FieldEncoding.h"

namespace {

// Printable ASCII, space to tilde, is turned round by a fixed step; every other character is
// kept as it is, so the mapping never makes a line break of its own.
constexpr char16_t firstTurned = u' ';
constexpr int turnedCount = 95;
constexpr int step = 47;

QString Turn(const QString& text, int by) {
    QString result = text;
    for (QChar& ch : result) {
        const int offset = ch.unicode() - firstTurned;
        if (offset >= 0 && offset < turnedCount)
            ch = QChar(char16_t(firstTurned + (offset + by) % turnedCount));
    }
    return result;
}

} // namespace

QString EncodeText(const QString& text) {
    return Turn(text, step);
}

QString DecodeText(const QString& text) {
    return Turn(text, turnedCount - step);
}
