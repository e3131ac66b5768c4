/*
 * Checks the reading model with no window. It covers the shared empty reading, the sun sign chosen
 * from month and day text, trimming of spaces, the order and contents of the sign catalogue, and
 * copying a sign's description into a reading. It also covers the Proceed step, which fills a
 * reading from the entry lists or from a date kept by Open. Most checks are data-driven pairs
 * whose _data slot builds named rows. The helpers in the anonymous namespace build a reading
 * carrying a marker sign and find a catalogue entry by exact name. A row expecting the marker
 * shows that FindSunSign left StarSign as it was.
 */
#include "core/Proceed.h"
#include "core/Reading.h"
#include "core/SignCatalogue.h"
#include "core/SunSign.h"
#include "core/TrimSpaces.h"
#include "core/format/ReadingFileCodec.h"
#include "support/SampleReading.h"

#include <QTest>

namespace {

// No sign has this name, so finding it after FindSunSign means the call wrote no sign.
const QString untouched = QStringLiteral("(untouched)");

// A default Reading with only StarSign set; sunSign starts each row from the marker.
Reading ReadingWithSign(const QString& sign) {
    Reading reading;
    reading.StarSign = sign;
    return reading;
}

// Searches the catalogue in order for an exact name match. A name not found ends the whole run
// through qFatal, so a misspelt row name cannot pass quietly.
const SignEntry& Entry(const QString& sign) {
    for (const SignEntry& entry : SignCatalogue()) {
        if (entry.Name == sign)
            return entry;
    }
    qFatal("no catalogue entry %s", qPrintable(sign));
}

} // namespace

class CoreTest : public QObject {
    Q_OBJECT

private slots:
    void freshReadingIsEmpty();
    void sunSign_data();
    void sunSign();
    void trimSpaces_data();
    void trimSpaces();
    void catalogueOrder();
    void shortFields_data();
    void shortFields();
    void longFields_data();
    void longFields();
    void leoPositiveTraitsAreTwoJoinedPieces();
    void descriptionCopiesProfile();
    void unknownSignChangesNothing_data();
    void unknownSignChangesNothing();
    void proceedFromLists();
    void proceedWithSpacesOnlyName();
    void proceedUsesSavedDateOnce();
    void proceedWithUnplaceableSavedDateKeepsPreviousSign();
};

void CoreTest::freshReadingIsEmpty() {
    // TheReading gives one shared Reading whose every text field starts empty and whose
    // FromSavedReading starts false. A second call returns the same address.
    const Reading& reading = TheReading();
    QVERIFY(!reading.FromSavedReading);
    for (const QString* field :
         {&reading.Name, &reading.Sex, &reading.StarSign, &reading.Element, &reading.RulingPlanet,
          &reading.PositiveTraits, &reading.NegativeTraits, &reading.LuckyNumber, &reading.LuckyDay,
          &reading.LuckyColor, &reading.Compatibility, &reading.FamousPersons, &reading.BirthStone,
          &reading.Quality, &reading.Day, &reading.Month, &reading.Year, &reading.DOB})
        QVERIFY(field->isEmpty());
    QCOMPARE(&TheReading(), &reading);
}

void CoreTest::sunSign_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("expected");

    // boundary is the first day of the later sign in that month, and lastDay is the month's last
    // day.
    struct Turn {
        const char* month;
        int boundary;
        int lastDay;
        const char* earlier;
        const char* later;
    };
    // February's lastDay of 29 means a leap day must also be placed.
    const Turn turns[] = {
        {"January", 20, 31, "Capricorn", "Aquarius"},
        {"February", 19, 29, "Aquarius", "Pisces"},
        {"March", 21, 31, "Pisces", "Aries"},
        {"April", 21, 30, "Aries", "Taurus"},
        {"May", 21, 31, "Taurus", "Gemini"},
        {"June", 21, 30, "Gemini", "Cancer"},
        {"July", 21, 31, "Cancer", "Leo"},
        {"August", 21, 31, "Leo", "Virgo"},
        {"September", 21, 30, "Virgo", "Libra"},
        {"October", 21, 31, "Libra", "Scorpio"},
        {"November", 21, 30, "Scorpio", "Sagittarius"},
        {"December", 21, 31, "Sagittarius", "Capricorn"},
    };
    // Each month gives four rows: days 1 and boundary-1 expect the earlier sign, and boundary and
    // lastDay the later one. For March, 1 and 20 give Pisces, and 21 and 31 give Aries.
    for (const Turn& turn : turns) {
        const auto row = [&](int day, const char* sign) {
            QTest::addRow("%d %s", day, turn.month)
                << QString::fromLatin1(turn.month) << QString::number(day)
                << QString::fromLatin1(sign);
        };
        row(1, turn.earlier);
        row(turn.boundary - 1, turn.earlier);
        row(turn.boundary, turn.later);
        row(turn.lastDay, turn.later);
    }
    // The month must match exactly, with a capital and no spaces. The lower-case, spaced, empty
    // and numeric months here all leave the marker.
    QTest::newRow("lower-case month") << "march"
                                      << "25" << untouched;
    QTest::newRow("month with a space") << " March"
                                        << "25" << untouched;
    QTest::newRow("empty month") << ""
                                 << "25" << untouched;
    QTest::newRow("month as number") << "3"
                                     << "25" << untouched;
    // These rows pin down what odd day text gives. Text that is not a number, empty text, "nan"
    // and "-inf" all pick the later sign of the month. Whole numbers outside 1 to 31 follow the
    // boundary as numbers: 0 and -4 fall before it and 32 after.
    QTest::newRow("day not a number") << "June"
                                      << "abc"
                                      << "Cancer";
    // Convert to a number, but not to a day.
    QTest::newRow("day nan") << "January"
                             << "nan"
                             << "Aquarius";
    QTest::newRow("day -inf") << "January"
                              << "-inf"
                              << "Aquarius";
    QTest::newRow("empty day") << "June"
                               << ""
                               << "Cancer";
    QTest::newRow("day 0") << "January"
                           << "0"
                           << "Capricorn";
    QTest::newRow("negative day") << "March"
                                  << "-4"
                                  << "Pisces";
    QTest::newRow("day 32") << "January"
                            << "32"
                            << "Aquarius";
    // 19.5 in January lies between the last Capricorn day and the boundary and leaves the marker.
    // 19.0 counts as day 19.
    QTest::newRow("day 19.5") << "January"
                              << "19.5" << untouched;
    QTest::newRow("day 19.0") << "January"
                              << "19.0"
                              << "Capricorn";
}

void CoreTest::sunSign() {
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, expected);

    // Only Month and Day are set, on top of the marker sign, so a row can tell "no change" apart
    // from a sign being written.
    Reading reading = ReadingWithSign(untouched);
    reading.Month = month;
    reading.Day = day;
    FindSunSign(reading);
    QCOMPARE(reading.StarSign, expected);
}

void CoreTest::trimSpaces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("spaces only") << "    "
                                 << "";
    QTest::newRow("around") << "  Ann Lee  "
                            << "Ann Lee";
    // TrimSpaces removes only the space character at the ends. Tabs, CR and LF stay, while the
    // space after them is still removed.
    QTest::newRow("tabs and breaks stay") << "\tAnn\r\n "
                                          << "\tAnn\r\n";
}

void CoreTest::trimSpaces() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimSpaces(text), expected);
}

void CoreTest::catalogueOrder() {
    QStringList names;
    for (const SignEntry& entry : SignCatalogue())
        names << entry.Name;
    // The catalogue holds the twelve signs in zodiac order from Aries to Pisces.
    QCOMPARE(names, QStringList({"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
                                 "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"}));
}

void CoreTest::shortFields_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QStringList>("fields"); // element, quality, planet, number, colour, day,
                                             // compatibility, stone
    const auto row = [](const char* sign, QStringList fields) {
        QTest::newRow(sign) << QString::fromLatin1(sign) << fields;
    };
    row("Aries",
        {"Fire", "Cardinal", "Mars", "9", "Red", "Tuesday", "Leo & Sagittarius", "Diamond"});
    row("Taurus",
        {"Earth", "Fixed", "Venus", "6", "Green", "Friday", "Capricorn & Virgo", "Emerald"});
    row("Gemini",
        {"Air", "Mutable", "Mercury", "5", "Yellow", "Wednesday", "Aquarius & Libra", "Agate"});
    row("Cancer",
        {"Water", "Cardinal", "The Moon", "2", "Silver", "Monday", "Pisces & Scorpio", "Pearl"});
    row("Leo",
        {"Fire", "Fixed", "The Sun", "8 & 9", "Gold", "Sunday", "Aries & Sagittarius", "Ruby"});
    row("Virgo", {"Earth", "Mutable", "Mercury", "3 & 5", "Blue", "Wednesday", "Capricorn & Taurus",
                  "Sapphire"});
    row("Libra",
        {"Air", "Cardinal", "Venus", "6 & 9", "Blue", "Friday", "Aquarius and Gemini", "Opal"});
    row("Scorpio", {"Water", "Fixed", "Pluto and Mars", "2 & 4", "Burgundy and Black", "Tuesday",
                    "Cancer & Pisces", "Topaz"});
    row("Sagittarius",
        {"Fire", "Mutable", "Jupiter", "5 & 7", "Purple", "Thursday", "Aries & Leo", "Turquoise"});
    row("Capricorn",
        {"Earth", "Cardinal", "Saturn", "8, 2", "Brown", "Saturday", "Taurus & Virgo", "Garnet"});
    row("Aquarius", {"Air", "Fixed", "Uranus and Saturn", "1, 7", "Violet", "Wednesday",
                     "Taurus & Virgo", "Amethyst"});
    row("Pisces", {"Water", "Mutable", "Neptune and Jupiter", "2, 6", "Sea green", "Friday",
                   "Taurus & Virgo", "Aquamarine"});
}

void CoreTest::shortFields() {
    QFETCH(QString, sign);
    QFETCH(QStringList, fields);

    Reading reading;
    // StarSignDescription fills a fresh Reading from the named sign. The eight short fields are
    // gathered in the column order and compared as one list.
    StarSignDescription(reading, sign);
    const QStringList actual{reading.Element,       reading.Quality,    reading.RulingPlanet,
                             reading.LuckyNumber,   reading.LuckyColor, reading.LuckyDay,
                             reading.Compatibility, reading.BirthStone};
    QCOMPARE(actual, fields);
}

void CoreTest::longFields_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("positiveLength");
    QTest::addColumn<QString>("positiveOpening");
    QTest::addColumn<int>("negativeLength");
    QTest::addColumn<QString>("negativeOpening");
    QTest::addColumn<int>("famousLength");
    QTest::addColumn<int>("famousCount");

    // The long texts are checked by length and opening words instead of in full. famousCount is
    // the number of names after splitting on ", ".
    const auto row = [](const char* sign, int pos, const char* posOpening, int neg,
                        const char* negOpening, int famous, int count) {
        QTest::newRow(sign) << QString::fromLatin1(sign) << pos << QString::fromLatin1(posOpening)
                            << neg << QString::fromLatin1(negOpening) << famous << count;
    };
    // For Aries: the positive traits are 727 characters opening "You may be pioneers", and the
    // famous persons are 87 characters that split into 5 names.
    row("Aries", 727, "You may be pioneers", 604, "You may be arrogant", 87, 5);
    row("Taurus", 755, "You are patient and enduring", 405, "You are very stubborn", 73, 5);
    row("Gemini", 745, "You are very adjusting in nature", 526, "You are inconsistent in", 89, 5);
    row("Cancer", 866, "You are very sensitive", 572, "You are very moody", 70, 5);
    row("Leo", 999, "You are leaders and", 646, "You have a violent temper.", 87, 6);
    row("Virgo", 513, "You are very modest", 331, "Your need for neatness", 76, 5);
    row("Libra", 717, "You are highly diplomatic", 366, "You cannot take make decisions", 76, 5);
    row("Scorpio", 702, "You are intense and", 506, "Your bluntness may hurt", 76, 5);
    row("Sagittarius", 874, "You are a happy go lucky", 378, "You may be too outspoken", 105, 7);
    row("Capricorn", 732, "You are people with", 549, "You are very rigid", 110, 7);
    row("Aquarius", 754, "You are magnetic in nature", 655, "You do not make friends", 85, 5);
    row("Pisces", 681, "You are very adjusting, friendly", 415, "You want people to sympathize", 91,
        5);
}

void CoreTest::longFields() {
    QFETCH(QString, sign);
    QFETCH(int, positiveLength);
    QFETCH(QString, positiveOpening);
    QFETCH(int, negativeLength);
    QFETCH(QString, negativeOpening);
    QFETCH(int, famousLength);
    QFETCH(int, famousCount);

    const SignProfile& profile = Entry(sign).Profile;
    QCOMPARE(profile.PositiveTraits.size(), positiveLength);
    QVERIFY(profile.PositiveTraits.startsWith(positiveOpening));
    QCOMPARE(profile.NegativeTraits.size(), negativeLength);
    QVERIFY(profile.NegativeTraits.startsWith(negativeOpening));
    QCOMPARE(profile.FamousPersons.size(), famousLength);
    QCOMPARE(profile.FamousPersons.split(QStringLiteral(", ")).size(), famousCount);
    // The famous-persons text must not end in a full stop, and none of the three texts may hold a
    // CR or LF.
    QVERIFY(!profile.FamousPersons.endsWith(u'.'));
    for (const QString& text :
         {profile.PositiveTraits, profile.NegativeTraits, profile.FamousPersons}) {
        QVERIFY(!text.contains(u'\r'));
        QVERIFY(!text.contains(u'\n'));
    }
}

void CoreTest::leoPositiveTraitsAreTwoJoinedPieces() {
    // Leo's positive traits are two pieces joined with no space between them. Character 262 is the
    // first piece's full stop, the second piece starts at 263 and is 736 characters long, and 263
    // + 736 = 999, the length longFields expects.
    const QString& traits = Entry(QStringLiteral("Leo")).Profile.PositiveTraits;
    QCOMPARE(traits.at(262), u'.');
    QVERIFY(traits.mid(263).startsWith(QStringLiteral("You love drama")));
    QCOMPARE(traits.size() - 263, 736);
}

void CoreTest::descriptionCopiesProfile() {
    Reading reading;
    // Describing Taurus and then Scorpio must leave only Scorpio's values: each call overwrites
    // the fields rather than adding to them, so Element ends as Water.
    StarSignDescription(reading, QStringLiteral("Taurus"));
    StarSignDescription(reading, QStringLiteral("Scorpio"));
    const SignProfile& scorpio = Entry(QStringLiteral("Scorpio")).Profile;
    QCOMPARE(reading.PositiveTraits, scorpio.PositiveTraits);
    QCOMPARE(reading.NegativeTraits, scorpio.NegativeTraits);
    QCOMPARE(reading.FamousPersons, scorpio.FamousPersons);
    QCOMPARE(reading.Element, QStringLiteral("Water"));
}

void CoreTest::unknownSignChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << "aries";
    QTest::newRow("empty") << "";
    QTest::newRow("trailing space") << "Leo ";
}

void CoreTest::unknownSignChangesNothing() {
    QFETCH(QString, name);
    Reading reading;
    // A name that is not an exact catalogue name writes nothing. A fresh reading stays empty, and
    // after Virgo the reading keeps Earth and Sapphire.
    StarSignDescription(reading, name);
    QVERIFY(reading.Element.isEmpty());
    QVERIFY(reading.PositiveTraits.isEmpty());

    StarSignDescription(reading, QStringLiteral("Virgo"));
    StarSignDescription(reading, name);
    QCOMPARE(reading.Element, QStringLiteral("Earth"));
    QCOMPARE(reading.BirthStone, QStringLiteral("Sapphire"));
}

void CoreTest::proceedFromLists() {
    Reading reading;
    // ApplyProceed takes the name, a flag, the day, the month and the year. The name is trimmed,
    // true gives Sex "Male", and DOB is written as day/month/year. 5 August is before the boundary
    // on 21 August, hence Leo.
    ApplyProceed(reading, {QStringLiteral("  Ann "), false, QStringLiteral("21"),
                           QStringLiteral("March"), QStringLiteral("1980")});
    QCOMPARE(SampleFields(reading), SampleReadingFields());
    QCOMPARE(reading.RulingPlanet, QStringLiteral("Mars"));
    QVERIFY(!reading.FromSavedReading);

    ApplyProceed(reading, {QStringLiteral("Tom"), true, QStringLiteral("5"),
                           QStringLiteral("August"), QStringLiteral("1900")});
    QCOMPARE(reading.Sex, QStringLiteral("Male"));
    QCOMPARE(reading.StarSign, QStringLiteral("Leo"));
    QCOMPARE(reading.DOB, QStringLiteral("5/August/1900"));
}

void CoreTest::proceedWithSpacesOnlyName() {
    Reading reading;
    // A name of spaces only trims to an empty name, but Proceed still goes on and places 1 January
    // in Capricorn.
    ApplyProceed(reading, {QStringLiteral("   "), true, QStringLiteral("1"),
                           QStringLiteral("January"), QStringLiteral("1900")});
    QCOMPARE(reading.Name, QString());
    QCOMPARE(reading.StarSign, QStringLiteral("Capricorn"));
}

void CoreTest::proceedUsesSavedDateOnce() {
    Reading reading;
    // Open put a saved date in place; its Proceed was refused, so nothing else happened.
    KeepSavedDate(reading,
                  {{}, {}, QStringLiteral("October"), QStringLiteral("9"), QStringLiteral("1975")});

    const ProceedInput lists{QStringLiteral("Ann"), false, QStringLiteral("1"),
                             QStringLiteral("January"), QStringLiteral("1900")};
    ApplyProceed(reading, lists);
    QCOMPARE(reading.DOB, QStringLiteral("9/October/1975"));
    QCOMPARE(reading.StarSign, QStringLiteral("Libra"));
    QVERIFY(!reading.FromSavedReading);

    ApplyProceed(reading, lists);
    QCOMPARE(reading.DOB, QStringLiteral("1/January/1900"));
    QCOMPARE(reading.StarSign, QStringLiteral("Capricorn"));
}

void CoreTest::proceedWithUnplaceableSavedDateKeepsPreviousSign() {
    Reading reading;
    ApplyProceed(reading, {QStringLiteral("Ann"), false, QStringLiteral("1"), QStringLiteral("May"),
                           QStringLiteral("1990")});
    QCOMPARE(reading.StarSign, QStringLiteral("Taurus"));

    // This kept month is not in the sign table. DOB still takes the kept date, but the sign and
    // element from the May Proceed remain, while the name comes from the new lists.
    KeepSavedDate(
        reading, {{}, {}, QStringLiteral("Brumaire"), QStringLiteral("3"), QStringLiteral("1799")});
    ApplyProceed(reading, {QStringLiteral("Bo"), true, QStringLiteral("1"),
                           QStringLiteral("January"), QStringLiteral("1900")});
    QCOMPARE(reading.StarSign, QStringLiteral("Taurus"));
    QCOMPARE(reading.Element, QStringLiteral("Earth"));
    QCOMPARE(reading.DOB, QStringLiteral("3/Brumaire/1799"));
    QCOMPARE(reading.Name, QStringLiteral("Bo"));
}

QTEST_GUILESS_MAIN(CoreTest)
#include "tst_core.moc"
