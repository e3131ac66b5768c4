// Arbitrary bytes as a reading file: read, restored into a reading as Open restores it, and
// taken through the Proceed hand-over. A file whose fields can be saved again must read back
// to the same fields.

#include "FuzzChecks.h"
#include "core/Proceed.h"
#include "core/Reading.h"
#include "format/ReadingFileCodec.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

bool SameFields(const SavedReading& a, const SavedReading& b) {
    return a.name == b.name && a.sex == b.sex && a.month == b.month && a.day == b.day &&
           a.year == b.year;
}

SavedReading Read(QByteArray bytes) {
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return ReadReadingFile(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SavedReading saved =
        Read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    Reading reading;
    reading.Day = saved.day;
    reading.Month = saved.month;
    reading.Year = saved.year;
    reading.FromSavedReading = true;
    ApplyProceed(reading, {saved.name, saved.sex == u"Male", {}, {}, {}});
    Expect(!reading.FromSavedReading);
    Expect(reading.Day == saved.day && reading.Month == saved.month && reading.Year == saved.year);
    Expect(reading.DOB == saved.day + u'/' + saved.month + u'/' + saved.year);
    Expect(IsSignOrEmpty(reading.StarSign));

    if (!FirstUnsaveableField(saved)) {
        QByteArray written;
        QBuffer file(&written);
        file.open(QIODevice::WriteOnly);
        Expect(WriteReadingFile(file, saved));
        Expect(SameFields(Read(written), saved));
    }
    return 0;
}
