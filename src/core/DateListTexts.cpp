/*
 * Keeps the twelve English month names, marked for translation. MonthNames returns the English
 * texts that readings hold, ShownMonthNames and ShownMonthName translate them in the "MonthNames"
 * context, and NumberTexts builds the day and year entries.
 */
#include "core/DateListTexts.h"

#include <QCoreApplication>

namespace {

// Marked for translation; the English names are what readings and files hold.
constexpr const char* monthTexts[] = {
    QT_TRANSLATE_NOOP("MonthNames", "January"),   QT_TRANSLATE_NOOP("MonthNames", "February"),
    QT_TRANSLATE_NOOP("MonthNames", "March"),     QT_TRANSLATE_NOOP("MonthNames", "April"),
    QT_TRANSLATE_NOOP("MonthNames", "May"),       QT_TRANSLATE_NOOP("MonthNames", "June"),
    QT_TRANSLATE_NOOP("MonthNames", "July"),      QT_TRANSLATE_NOOP("MonthNames", "August"),
    QT_TRANSLATE_NOOP("MonthNames", "September"), QT_TRANSLATE_NOOP("MonthNames", "October"),
    QT_TRANSLATE_NOOP("MonthNames", "November"),  QT_TRANSLATE_NOOP("MonthNames", "December")};

} // namespace

const QStringList& MonthNames() {
    // Built once, on the first call, and left untranslated, so stored months compare equal
    // whatever language is installed.
    static const QStringList names = [] {
        QStringList english;
        for (const char* text : monthTexts)
            english << QLatin1String(text);
        return english;
    }();
    return names;
}

QStringList ShownMonthNames() {
    QStringList shown;
    // Translated on each call, so a language installed later is picked up.
    for (const char* text : monthTexts)
        shown << QCoreApplication::translate("MonthNames", text);
    return shown;
}

QString ShownMonthName(const QString& month) {
    // Uses the same context as monthTexts; a text with no translation comes back unchanged.
    return QCoreApplication::translate("MonthNames", month.toUtf8().constData());
}

QStringList NumberTexts(int first, int last) {
    QStringList texts;
    texts.reserve(last - first + 1);
    // NumberTexts(1, 31) gives "1" to "31"; when last is below first, nothing is added.
    for (int number = first; number <= last; ++number)
        texts << QString::number(number);
    return texts;
}
