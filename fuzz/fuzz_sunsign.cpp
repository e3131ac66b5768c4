// Arbitrary day, month and year texts (UTF-8, one per line) through the sign rule and the
// Proceed hand-over. The rule may only ever set one of the twelve signs, and only for a month
// written exactly as one of the twelve names.

#include "FuzzChecks.h"
#include "core/DateListTexts.h"
#include "core/Proceed.h"
#include "core/Reading.h"
#include "core/SunSign.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QList<QByteArray> parts =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    const QString day = QString::fromUtf8(parts.value(0));
    const QString month = QString::fromUtf8(parts.value(1));
    const QString year = QString::fromUtf8(parts.value(2));

    Reading reading;
    reading.Day = day;
    reading.Month = month;
    FindSunSign(reading);
    Expect(IsSignOrEmpty(reading.StarSign));
    Expect(reading.StarSign.isEmpty() || MonthNames().contains(month));

    Reading proceeded;
    ApplyProceed(proceeded, {QStringLiteral("Ann"), false, day, month, year});
    Expect(proceeded.StarSign == reading.StarSign);
    Expect(proceeded.DOB == day + u'/' + month + u'/' + year);
    return 0;
}
