// A fresh engine for a platform test, without the game: the registry the test gives (its own
// small script classes through registryOf in TestRegistry.h, or none), all process-wide state
// reset, the log kept quiet, tracing on, the test fixtures' assets and a headless runner. The
// game's tests use TestGame (tests/support/game/TestGame.h), which is this with every game script
// class.
#pragma once

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessRunner.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A registry without classes, for tests of the engine alone.
const engine::ScriptRegistry& emptyRegistry();

// The assets of tests/fixtures/FOLDER (scenes, prefabs, art for tests), with the installed
// sounds.
engine::AssetPaths fixtureAssets(const std::string& folder = "assets");

class TestEngine {
  public:
    // Starts as a new process would (engine::startAfresh), then makes the engine.
    explicit TestEngine(const engine::ScriptRegistry& registry = emptyRegistry(),
                        engine::AssetPaths assets = fixtureAssets());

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

    // Error lines of the log since the engine started.
    std::vector<std::string> errors() const;

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::HeadlessRunner> runner_;
};

// Builds a scene from JSON text at once, with the engine's own loader (the part readers of its
// systems); the test fails when the text has problems, and the scene stays as it was.
void setSceneText(engine::Engine& engine, const std::string& name, const std::string& text);

// A scene file's JSON for a list of objects given as JSON text ("{...}, {...}").
std::string sceneJson(const std::string& objects);

} // namespace testing_support
