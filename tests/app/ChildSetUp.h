#pragma once

#include <functional>

class QProcess;

// Has inChild run in the started process before the program does (to drop rights, say), where
// the system starts processes that way; Windows does not, and no test there asks for it.
void SetUpChild(QProcess& process, const std::function<void()>& inChild);
