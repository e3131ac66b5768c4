/*
 * Reads and writes the five-line reading file. On writing, each field is encoded with EncodeText,
 * mapped to Windows-1252 and ended with CR LF; reading does the reverse. The two FieldsInFileOrder
 * overloads fix one field order for both directions, so the index of a line is also the value of
 * its SavedField. Reading streams chunks through LineSplitter, which stops after five lines or one
 * overlong line, so only a bounded part of the device is consumed.
 */
#include "core/format/ReadingFileCodec.h"

#include "core/format/FieldEncoding.h"
#include "core/format/Windows1252.h"

#include <QIODevice>

#include <array>

namespace {

// A line that reaches this size ends reading; with chunks of 16 KiB, an overlong line is found
// within its fourth chunk.
constexpr qsizetype maxLineBytes = 64 * 1024;
constexpr qint64 chunkBytes = 16 * 1024;

std::array<const QString*, 5> FieldsInFileOrder(const SavedReading& saved) {
    return {&saved.Name, &saved.Sex, &saved.Month, &saved.Day, &saved.Year};
}

std::array<QString*, 5> FieldsInFileOrder(SavedReading& saved) {
    return {&saved.Name, &saved.Sex, &saved.Month, &saved.Day, &saved.Year};
}

// A CR or LF is refused before encoding, because EncodeText keeps both unchanged and they would
// split the field over two lines.
std::optional<QByteArray> EncodedLine(const QString& field) {
    if (field.contains(u'\r') || field.contains(u'\n'))
        return std::nullopt;
    return ToWindows1252(EncodeText(field));
}

// Splits bytes into at most five lines as they arrive, whatever the chunk boundaries.
class LineSplitter {
public:
    // False once no more bytes are wanted.
    bool Feed(QByteArrayView chunk) {
        for (char byte : chunk) {
            if (Done())
                return false;
            if (m_skipLineFeed) {
                m_skipLineFeed = false;
                if (byte == '\n')
                    continue;
            }
            if (byte == '\r') {
                m_lines.append(m_current);
                m_current.clear();
                m_skipLineFeed = true;
                continue;
            }
            m_current.append(byte);
            // The line is stored at exactly 64 KiB and m_overlong is set, so Done stops Feed at
            // the next byte and Finish does not append the line a second time.
            if (m_current.size() == maxLineBytes) {
                m_lines.append(m_current);
                m_overlong = true;
            }
        }
        return !Done();
    }

    // The lines read, the last one even without its CR.
    QList<QByteArray> Finish() {
        if (!Done() && !m_current.isEmpty())
            m_lines.append(m_current);
        return m_lines;
    }

private:
    bool Done() const { return m_overlong || m_lines.size() == 5; }

    QList<QByteArray> m_lines;
    QByteArray m_current;
    bool m_skipLineFeed = false;
    bool m_overlong = false;
};

} // namespace

std::optional<SavedField> FirstUnsaveableField(const SavedReading& saved) {
    const auto fields = FieldsInFileOrder(saved);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!EncodedLine(*fields[i]))
            return SavedField(i);
    }
    return std::nullopt;
}

bool WriteReadingFile(QIODevice& device, const SavedReading& saved) {
    QByteArray bytes;
    for (const QString* field : FieldsInFileOrder(saved)) {
        const std::optional<QByteArray> line = EncodedLine(*field);
        if (!line)
            return false;
        bytes += *line + "\r\n";
    }
    // A write may take only part of the bytes, as on a disk that fills up; writing the rest
    // again makes the device fail and say why.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

SavedReading ReadReadingFile(QIODevice& device) {
    LineSplitter splitter;
    QByteArray chunk;
    do {
        chunk = device.read(chunkBytes);
    } while (!chunk.isEmpty() && splitter.Feed(chunk));

    SavedReading saved;
    const QList<QByteArray> lines = splitter.Finish();
    const auto fields = FieldsInFileOrder(saved);
    // Lines that were not read leave their fields empty; there are never more than five lines, the
    // size of fields.
    for (qsizetype i = 0; i < lines.size(); ++i)
        *fields[i] = DecodeText(FromWindows1252(lines[i]));
    return saved;
}
