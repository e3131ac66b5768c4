/*
 * Windows cannot run test code in the child, so any inChild aborts.
 */
#include "ChildSetUp.h"

#include <QtGlobal>

void SetUpChild(QProcess&, const std::function<void()>& inChild) {
    if (inChild)
        qFatal("a started process cannot run code of the test before the program on Windows");
}
