#pragma once

#include <QString>

#include <cstdlib>

// A broken expectation is a finding: abort, so that libFuzzer keeps the input that did it.
inline void Expect(bool holds) {
    if (!holds)
        std::abort();
}

// A sign the rule may leave in a reading: none yet, or one of the twelve names.
bool IsSignOrEmpty(const QString& sign);
