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

// Copies the profile of the sign named exactly starSign into the reading; an unknown name,
// the empty one included, changes nothing.
void StarSignDescription(Reading& reading, const QString& starSign);
