/*
 * Finds web addresses by scanning left to right. At each position, a known prefix at the start of
 * a word opens a run. The run extends to the first character that ends an address, then sheds
 * trailing punctuation. IsWebAddress reuses the scan to test a whole text, and WebAddressTarget
 * turns a found address into what the browser gets.
 */
#include "report/WebAddresses.h"

#include <array>

namespace {

const std::array<QStringView, 3> prefixes{u"http://", u"https://", u"www."};

bool EndsAddress(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || c == u'<' || c == u'>' ||
           c == u'"';
}

// Punctuation that usually belongs to the sentence around an address, not to the address.
bool IsTrailingPunctuation(QChar c) {
    return QStringView(u".,;:!?')]}").contains(c);
}

qsizetype PrefixLengthAt(QStringView text, qsizetype at) {
    // A prefix inside a word, as in "xwww.", does not count: the character before it must not be a
    // letter or digit.
    if (at > 0 && text[at - 1].isLetterOrNumber())
        return 0;
    for (QStringView prefix : prefixes) {
        if (text.sliced(at).startsWith(prefix, Qt::CaseInsensitive))
            return prefix.size();
    }
    return 0;
}

} // namespace

QList<TextSpan> FindWebAddresses(QStringView text) {
    QList<TextSpan> spans;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype prefixLength = PrefixLengthAt(text, at);
        if (prefixLength == 0) {
            ++at;
            continue;
        }
        qsizetype end = at + prefixLength;
        while (end < text.size() && !EndsAddress(text[end]))
            ++end;
        while (end > at + prefixLength && IsTrailingPunctuation(text[end - 1]))
            --end;
        if (end > at + prefixLength)
            spans.append({at, end - at});
        // Scanning resumes after the run even when a bare prefix gave no span, so the same prefix
        // is never tried twice.
        at = end;
    }
    return spans;
}

bool IsWebAddress(QStringView text) {
    const QList<TextSpan> spans = FindWebAddresses(text);
    return spans.size() == 1 && spans.constFirst() == TextSpan{0, text.size()};
}

QString WebAddressTarget(const QString& address) {
    if (address.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + address;
    return address;
}
