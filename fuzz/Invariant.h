// A broken promise of a reader is a finding: the harness stops there, so libFuzzer keeps the
// input that broke it. With WARDROBE_FUZZ_SHOW set, harnesses also print the problems they are
// given, for looking at one input (`fuzz_scene FILE`).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

// Aborts with a message when a reader's promise does not hold.
inline void invariant(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

// Prints a problem a reader gave, when WARDROBE_FUZZ_SHOW is set.
inline void show(const std::string& problem) {
    static const bool showing = std::getenv("WARDROBE_FUZZ_SHOW") != nullptr;
    if (showing) {
        std::fprintf(stderr, "problem: %s\n", problem.c_str());
    }
}

} // namespace fuzzing
