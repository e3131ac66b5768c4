/*
 * Times a step in process CPU time, throws away one warm-up run, and reports the median of the
 * timed runs to QtTest.
 */
#include "support/CpuBenchmark.h"

#include <QTest>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int runs = 51;

qint64 ProcessCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 TimedRun(const CpuBenchmarkSteps& steps) {
    steps.prepare();
    const qint64 start = ProcessCpuNanoseconds();
    steps.measured();
    const qint64 end = ProcessCpuNanoseconds();
    steps.cleanUp();
    return end - start;
}

} // namespace

void BenchmarkCpuTime(const CpuBenchmarkSteps& steps) {
    // The warm-up run's time is discarded, so one-time costs stay out of the median.
    TimedRun(steps);
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(TimedRun(steps));
    // With 51 runs, index 25 holds the exact median, the 26th smallest.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    QTest::setBenchmarkResult(qreal(times[runs / 2]), QTest::WalltimeNanoseconds);
}
