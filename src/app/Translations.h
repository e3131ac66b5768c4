#pragma once

#include <QLocale>
#include <QStringList>

// Installs the program's translation and Qt's own (qtbase, for the buttons of boxes and file
// dialogs) for the first of the languages that has one. English, and a list with no translated
// language in it, installs nothing and costs no more than a look at the list. Returns the
// language installed ("de", "pt_BR"), empty for none. Any earlier installed translation is removed
// first.
QString InstallTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());

// The languages the program ships a translation for, besides English.
QStringList TranslatedLanguages();

// Takes out what InstallTranslations installed: the program speaks English again.
void RemoveTranslations();
