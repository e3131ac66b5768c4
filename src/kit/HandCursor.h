#pragma once

#include <QCursor>

// The pointing hand shown over every clickable label, hot spot on the fingertip.
QCursor HandCursor();
