/*
 * Gives every window the program's caption, its one shared icon, a fixed client size from twips
 * and a place in the centre of the screen. SetUpProgramWindow applies these in that order, then
 * arranges room for texts on first show where that is wanted.
 */
#include "kit/ProgramWindow.h"

#include "kit/ProgramIconEngine.h"
#include "kit/TextRoom.h"
#include "kit/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QString ProgramCaption() {
    return QCoreApplication::translate("ProgramWindow", "Solvane v%1")
        .arg(QStringLiteral(SOLVANE_VERSION));
}

QIcon ProgramIcon() {
    // One icon shared by every window, so that each size of it is made once. Never deleted: it
    // must outlive every window.
    static const auto* const icon = new QIcon(new ProgramIconEngine);
    return *icon;
}

void SetUpProgramWindow(QWidget* window, const QString& objectName, int clientWidthTwips,
                        int clientHeightTwips) {
    window->setObjectName(objectName);
    window->setWindowTitle(ProgramCaption());
    window->setWindowIcon(ProgramIcon());
    // The size is set before centring, since the centring goes by the window's frame size.
    window->setFixedSize(TwipsSize(clientWidthTwips, clientHeightTwips));
    CentreOnScreen(window);
    MakeRoomForTextsWhenShown(window);
}

void CentreOnScreen(QWidget* window) {
    // A window not yet on a screen is centred on the primary one; with no screen at all it stays
    // where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
