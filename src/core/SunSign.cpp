#include "core/SunSign.h"

#include "core/Reading.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

struct MonthRule {
    const char16_t* Month;
    int BoundaryDay;
    const char16_t* LaterSign;
    const char16_t* EarlierSign;
};

// Every month from March turns over on the 21st; January on the 20th, February on the 19th.
constexpr std::array<MonthRule, 12> rules{{
    {u"January", 20, u"Aquarius", u"Capricorn"},
    {u"February", 19, u"Pisces", u"Aquarius"},
    {u"March", 21, u"Aries", u"Pisces"},
    {u"April", 21, u"Taurus", u"Aries"},
    {u"May", 21, u"Gemini", u"Taurus"},
    {u"June", 21, u"Cancer", u"Gemini"},
    {u"July", 21, u"Leo", u"Cancer"},
    {u"August", 21, u"Virgo", u"Leo"},
    {u"September", 21, u"Libra", u"Virgo"},
    {u"October", 21, u"Scorpio", u"Libra"},
    {u"November", 21, u"Sagittarius", u"Scorpio"},
    {u"December", 21, u"Capricorn", u"Sagittarius"},
}};

} // namespace

void FindSunSign(Reading& reading) {
    for (const MonthRule& rule : rules) {
        if (reading.Month != QStringView(rule.Month))
            continue;
        bool converted = false;
        const double day = QLocale::system().toDouble(reading.Day, &converted);
        // "nan" and "inf" convert, but they are no day: they count as not a number.
        const bool isNumber = converted && std::isfinite(day);
        // Two separate tests on purpose: a day such as 19.5 January passes neither.
        if (!isNumber || day >= rule.BoundaryDay)
            reading.StarSign = QString::fromUtf16(rule.LaterSign);
        else if (day <= rule.BoundaryDay - 1)
            reading.StarSign = QString::fromUtf16(rule.EarlierSign);
        return;
    }
}
