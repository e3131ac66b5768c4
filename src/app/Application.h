#pragma once

// Runs the start-up sequence: the single-copy rule, the update reminder, the entry window.
// Returns false when another copy already runs and this one must end without a window.
bool StartApplication();

// Closes every window of the program and ends the event loop with exit code 0. Safe to call
// again from a window that it is closing.
void EndApplication();

// True while EndApplication is closing the windows, so that their unloads lead nowhere.
bool ApplicationEnding();
