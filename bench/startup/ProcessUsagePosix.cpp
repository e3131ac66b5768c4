/*
 * CPU time adds user and system time in microseconds; peak memory is ru_maxrss, which Linux gives
 * in KiB.
 */
#include "ProcessUsage.h"

#include <sys/resource.h>

ProcessUsage UsageSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
                usage.ru_stime.tv_usec,
            usage.ru_maxrss};
}
