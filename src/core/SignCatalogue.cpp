/*
 * Copies a sign's catalogue profile into a reading, and translates catalogue texts for display in
 * the "SignCatalogue" context.
 */
#include "core/SignCatalogue.h"

#include "core/Reading.h"

#include <QCoreApplication>

void StarSignDescription(Reading& reading, const QString& starSign) {
    // Searches linearly for an exact name match. The first match copies every profile field and
    // returns, so with no match the reading stays as it was.
    for (const SignEntry& entry : SignCatalogue()) {
        if (entry.Name != starSign)
            continue;
        const SignProfile& profile = entry.Profile;
        reading.Element = profile.Element;
        reading.RulingPlanet = profile.RulingPlanet;
        reading.PositiveTraits = profile.PositiveTraits;
        reading.NegativeTraits = profile.NegativeTraits;
        reading.LuckyNumber = profile.LuckyNumber;
        reading.LuckyColor = profile.LuckyColor;
        reading.LuckyDay = profile.LuckyDay;
        reading.Compatibility = profile.Compatibility;
        reading.FamousPersons = profile.FamousPersons;
        reading.BirthStone = profile.BirthStone;
        reading.Quality = profile.Quality;
        return;
    }
}

QString ShownSignText(const QString& catalogueText) {
    // Looks up the UTF-8 form of the stored text; a text with no translation comes back unchanged.
    return QCoreApplication::translate("SignCatalogue", catalogueText.toUtf8().constData());
}
