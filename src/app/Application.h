#pragma once

// Runs the start-up sequence: the single-copy rule, the update reminder, the entry window.
// Returns false when another copy already runs and this one must end without a window.
bool StartApplication();
