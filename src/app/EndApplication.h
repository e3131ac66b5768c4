#pragma once

// Closes every window of the program and ends the event loop with exit code 0. Safe to call
// again from a window that it is closing.
void EndApplication();

// True while EndApplication is closing the windows, so that their unloads lead nowhere.
bool ApplicationEnding();
