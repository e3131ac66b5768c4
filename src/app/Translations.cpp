#include "app/Translations.h"

#include "ui/common/TextRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

const QString translationFolder = QStringLiteral(":/i18n");

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

QString ProgramTranslation(const QString& language) {
    return translationFolder + QStringLiteral("/solvane_") + language + QStringLiteral(".qm");
}

// "de-DE", "de_AT" and "de" all name German.
QString LanguageCode(const QString& uiLanguage) {
    return uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

void Install(const QString& file, const QString& folder = {}) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
}

} // namespace

QString InstallTranslations(const QStringList& uiLanguages) {
    RemoveTranslations();
    for (const QString& uiLanguage : uiLanguages) {
        const QString language = LanguageCode(uiLanguage);
        // English is the program's own language: a preference for it wins over any later one.
        if (language == u"en" || language == u"c")
            return {};
        if (!QFile::exists(ProgramTranslation(language)))
            continue;
        Install(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // Installed last, so it is asked first.
        Install(ProgramTranslation(language));
        SetRoomForTranslatedTexts(true);
        return language;
    }
    return {};
}

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(translationFolder).entryList({QStringLiteral("solvane_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    return languages;
}

void RemoveTranslations() {
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    SetRoomForTranslatedTexts(false);
}
