#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Steps a user takes through the program's windows, for tests that walk a reading round.

// The named control of a window; a missing one ends the test run with its name.
template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return child;
}

// Clicks the named button and lets windows it closed go.
void ClickButton(QWidget* window, const char* button);

// Types a name, picks the sex and the date on the entry window's own lists (the unseen date
// picker inside the frame has lists of the same names).
void FillEntryWindow(QWidget* entry, const QString& name, bool male, const QString& day,
                     const QString& month, const QString& year);

// Opens the report window from the details window, runs work in it, closes it and returns
// the report's text.
QString WithReportWindow(QWidget* details, const std::function<void(QWidget*)>& work);
