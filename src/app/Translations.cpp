#include "app/Translations.h"

#include "kit/TextRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

const QString translationFolder = QStringLiteral(":/i18n");

// Owned by the application object, so that none outlives it.
QList<QPointer<QTranslator>>& Installed() {
    static QList<QPointer<QTranslator>> translators;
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
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder)) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    Installed() << translator;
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
    for (const QPointer<QTranslator>& translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    SetRoomForTranslatedTexts(false);
}
