// A broken promise of a reader is a finding: the harness stops there, so libFuzzer keeps the
// input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Aborts with a message when a reader's promise does not hold.
inline void invariant(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace fuzzing
