#pragma once

#include <functional>

// The CPU time of one step, as the median of many runs after a warm-up run, reported as the
// test function's benchmark result in nanoseconds. CPU time rather than wall time: the
// machine is shared, and what the program itself spends is what counts. Only `measured` is
// timed; `prepare` runs before it and `cleanUp` after it, each time.
struct CpuBenchmarkSteps {
    std::function<void()> prepare = [] {
    };
    std::function<void()> measured;
    std::function<void()> cleanUp = [] {
    };
};

void BenchmarkCpuTime(const CpuBenchmarkSteps& steps);
