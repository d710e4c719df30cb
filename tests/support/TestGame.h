// A fresh game process for a test: every script class registered, all process-wide state
// reset, the log kept quiet, and an engine on the test fixtures' assets with a headless runner.
#pragma once

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// The registry with every game script class (made once per test program).
const engine::ScriptRegistry& gameRegistry();

// The assets of tests/fixtures/assets (scenes, prefabs, art for tests).
engine::AssetPaths fixtureAssets();

class TestGame {
  public:
    // Starts as a new process would: flags, records, counters, log and sound requests cleared.
    explicit TestGame(engine::AssetPaths assets = fixtureAssets());

    engine::Engine& engine() { return *engine_; }
    engine::HeadlessRunner& runner() { return *runner_; }

    // Builds a scene from JSON text at once; the test fails when the text has problems.
    void loadSceneText(const std::string& name, const std::string& text);

    // Builds assets/scenes/NAME.json at once; the test fails when it has problems.
    void loadScene(const std::string& name);

    // Runs n frames.
    void frames(int n = 1) { runner_->frames(n); }

    // The object at a path; the test fails (and null comes back) when there is none.
    engine::SceneObject* object(const std::string& path);

    // The live instance of T, or null.
    template <class T> T* live() { return engine_->findLive<T>(); }

    // The engine trace entries that start with a prefix ("audio play", "particle"), in order.
    std::vector<std::string> traced(const std::string& prefix) const;

    // The names asked of sound registries by play since the game started, in order.
    std::vector<std::string> soundsPlayed() const;

    // Error lines of the log since the game started.
    std::vector<std::string> errors() const;

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

// A scene file's JSON for a list of objects given as JSON text ("{...}, {...}").
std::string sceneJson(const std::string& objects);

// An audiomanager object holding entries for the given sound names (clip = name).
std::string registryObject(const std::vector<std::string>& names = {"music", "click", "unlock",
                                                                    "take", "next"});

} // namespace testing_support
