/*
 * Sets inChild as the QProcess child modifier; an empty one is ignored.
 */
#include "ChildSetUp.h"

#include <QProcess>

void SetUpChild(QProcess& process, const std::function<void()>& inChild) {
    if (inChild)
        process.setChildProcessModifier(inChild);
}
