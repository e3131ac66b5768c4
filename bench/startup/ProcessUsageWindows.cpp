#include "ProcessUsage.h"

// Qt has no word for a process's CPU time and peak memory: Windows' own calls give them. The
// process-status header needs the Windows header first.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on

namespace {

long long Microseconds(const FILETIME& time) {
    // In units of 100 ns.
    return ((static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 10;
}

} // namespace

ProcessUsage UsageSoFar() {
    FILETIME created{};
    FILETIME ended{};
    FILETIME system{};
    FILETIME user{};
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &system, &user);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    return {Microseconds(system) + Microseconds(user),
            static_cast<long long>(memory.PeakWorkingSetSize / 1024)};
}
