#include "app/Translations.h"

#include "kit/TextRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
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

// The translations that serve a desktop language, the closest first: "pt-BR" is served by a
// Brazilian translation (pt_BR), "de-AT" by the German one (de).
QStringList TranslationCodes(const QString& uiLanguage) {
    const QString language = LanguageCode(uiLanguage);
    const QString region = QString(uiLanguage).replace(u'-', u'_').section(u'_', 1, 1);
    if (region.isEmpty())
        return {language};
    return {language + u'_' + region.toUpper(), language};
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
        for (const QString& code : TranslationCodes(uiLanguage)) {
            if (!QFile::exists(ProgramTranslation(code)))
                continue;
            Install(QStringLiteral("qtbase_") + code,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            // Installed last, so it is asked first.
            Install(ProgramTranslation(code));
            // Windows made from now on mirror themselves for a right-to-left language.
            QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
            SetRoomForTranslatedTexts(true);
            return code;
        }
    }
    return {};
}

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(translationFolder).entryList({QStringLiteral("solvane_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(file.indexOf(u'_') + 1).section(u'.', 0, 0);
    return languages;
}

void RemoveTranslations() {
    for (const QPointer<QTranslator>& translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    SetRoomForTranslatedTexts(false);
}
