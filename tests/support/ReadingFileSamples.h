#pragma once

#include "core/format/FieldEncoding.h"
#include "core/format/ReadingFileCodec.h"
#include "core/format/Windows1252.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QStringList>

// The reference reading files, made by Save: the tests read them, and the reading-file fuzzer
// starts from them.
inline QDir ReferenceReadings() {
    return QDir(QStringLiteral(SOLVANE_REFERENCE_READINGS));
}

inline QByteArray ReferenceReading(const QString& name) {
    QFile file(ReferenceReadings().filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no reference reading %s", qPrintable(file.fileName()));
    return file.readAll();
}

// The reading file the tests share: Ann, Female, 21 March 1980, and its bytes as saved.
inline const SavedReading ann{"Ann", "Female", "March", "21", "1980"};
inline const QByteArray annBytes = ReferenceReading(QStringLiteral("ann.zod"));

inline QStringList Fields(const SavedReading& saved) {
    return {saved.Name, saved.Sex, saved.Month, saved.Day, saved.Year};
}

inline SavedReading FromFields(const QStringList& fields) {
    return {fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)};
}

// One field as the file stores it: encoded, in Windows-1252.
inline QByteArray Stored(const QString& field) {
    return ToWindows1252(EncodeText(field)).value_or("(cannot be stored)");
}

// A device that takes the first failAfter bytes written to it, at most largestWrite in one
// write, and fails every write after them; every read fails. With failAfter 0 it is a full or
// vanished disk. A write that reaches the limit takes what fits and reports that short count, as
// a disk that fills up does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 failAfter = 0, qint64 largestWrite = 1 << 30)
        : m_failAfter(failAfter)
        , m_largestWrite(largestWrite) {
        open(QIODevice::ReadWrite);
    }

    const QByteArray& written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 room = m_failAfter - m_written.size();
        if (room <= 0)
            return -1;
        const qint64 taken = qMin(qMin(room, size), m_largestWrite);
        m_written.append(data, taken);
        return taken;
    }

private:
    qint64 m_failAfter;
    qint64 m_largestWrite;
    QByteArray m_written;
};
