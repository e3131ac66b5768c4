#pragma once

// What this process has used so far: CPU time (user and system) and its peak memory.
struct ProcessUsage {
    long long cpuMicroseconds = 0;
    long long peakKibibytes = 0;
};

ProcessUsage UsageSoFar();
