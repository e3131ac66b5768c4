// Arbitrary bytes as a reading file: read, restored into a reading as Open restores it, and
// taken through the Proceed hand-over. A file whose fields can be saved again must read back
// to the same fields.

#include "FuzzChecks.h"
#include "core/Proceed.h"
#include "core/Reading.h"
#include "core/format/ReadingFileCodec.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

bool SameFields(const SavedReading& a, const SavedReading& b) {
    return a.Name == b.Name && a.Sex == b.Sex && a.Month == b.Month && a.Day == b.Day &&
           a.Year == b.Year;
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
    KeepSavedDate(reading, saved);
    ApplyProceed(reading, {saved.Name, saved.Sex == u"Male", {}, {}, {}});
    Expect(!reading.FromSavedReading);
    Expect(reading.Day == saved.Day && reading.Month == saved.Month && reading.Year == saved.Year);
    Expect(reading.DOB == saved.Day + u'/' + saved.Month + u'/' + saved.Year);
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
