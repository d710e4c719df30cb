// A fresh game process for a test: a TestEngine (tests/support/platform/TestEngine.h) with
// every game script class registered and the sound registries' play requests recorded.
#pragma once

#include "tests/support/platform/TestEngine.h"

#include <string>
#include <vector>

namespace testing_support {

// The registry with every game script class (made once per test program).
const engine::ScriptRegistry& gameRegistry();

class TestGame : public TestEngine {
  public:
    // Starts as a new process would: flags, records, counters, log and sound requests cleared.
    explicit TestGame(engine::AssetPaths assets = fixtureAssets());

    // The names asked of sound registries by play since the game started, in order.
    std::vector<std::string> soundsPlayed() const;
};

// An audiomanager object holding entries for the given sound names (clip = name).
std::string registryObject(const std::vector<std::string>& names = {"music", "click", "unlock",
                                                                    "take", "next"});

} // namespace testing_support
