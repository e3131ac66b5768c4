#pragma once

#include <QString>

// The first folder of the user's that can be written and that nobody else may write in, for the
// single-copy lock and the hand-over beside it; empty when there is none.
QString PrivateLockFolder();
