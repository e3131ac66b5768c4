#pragma once

#include <QString>

#include <array>

struct Reading;

struct SignProfile {
    QString Element;
    QString RulingPlanet;
    QString PositiveTraits;
    QString NegativeTraits;
    QString LuckyNumber;
    QString LuckyColor;
    QString LuckyDay;
    QString Compatibility;
    QString FamousPersons;
    QString BirthStone;
    QString Quality;
};

struct SignEntry {
    QString Name;
    SignProfile Profile;
};

using SignTable = std::array<SignEntry, 12>;

// The twelve profiles in zodiac order, Aries first; the texts live in SignCatalogueData.cpp.
const SignTable& SignCatalogue();

// A catalogue text (a sign's name or any field of its profile) in the program's language, as the
// windows and the report show it; a text the catalogue does not hold comes back as it is.
QString ShownSignText(const QString& catalogueText);

// Copies the profile of the sign named exactly starSign into the reading; an unknown name,
// the empty one included, changes nothing.
void StarSignDescription(Reading& reading, const QString& starSign);
