#pragma once

#include "report/PrintModule.h"

// The print module as this build made it, where it is installed: the same place relative to the
// program's own folder in the build tree and in the package.
PrintModuleFile BuiltPrintModule();
