/*
 * Gives a test an engine of its own with no window or game behind it, and turns load problems into
 * test failures. Construction resets the shared state, makes the engine and then the runner that
 * drives it; loading, lookup and trace reading all go through that one engine. Failures are
 * reported without stopping the test, so a test carries on after a bad load or a missing object.
 */
#include "tests/support/platform/TestEngine.h"

#include "platform/core/FreshStart.h"
#include "platform/core/Log.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/LogLines.h"

#include <gtest/gtest.h>

namespace testing_support {

// Made on first use and shared by later calls, so the reference stays good for the rest of the
// program.
const engine::ScriptRegistry& emptyRegistry() {
    static const engine::ScriptRegistry registry;
    return registry;
}

engine::AssetPaths fixtureAssets(const std::string& folder) {
    return {std::filesystem::path(WARDROBE_TEST_FIXTURES) / folder,
            engine::AssetPaths::installed().sounds};
}

TestEngine::TestEngine(const engine::ScriptRegistry& registry, engine::AssetPaths assets) {
    // The reset has to come before the engine is made, or the engine would start on what an
    // earlier test left behind.
    engine::startAfresh(registry);
    engine::log::setEcho(false);
    engine_ =
        std::make_unique<engine::Engine>(registry, std::move(assets), engine::standardSystems());
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
    // Tests look at the order of sounds and effects.
    engine_->setTracing(true);
}

void setSceneText(engine::Engine& engine, const std::string& name, const std::string& text) {
    std::vector<engine::LoadProblem> problems;
    auto roots = engine.sceneLoader().loadSceneText(name, text, problems);
    for (const auto& p : problems) {
        ADD_FAILURE() << p.text();
    }
    // ADD_FAILURE does not return, so this check is what keeps a half-built scene out of the
    // engine.
    if (problems.empty()) {
        engine.setScene(name, std::move(roots));
    }
}

void TestEngine::loadSceneText(const std::string& name, const std::string& text) {
    setSceneText(*engine_, name, text);
}

void TestEngine::loadScene(const std::string& name) {
    auto problems = engine_->loadSceneNow(name);
    for (const auto& p : problems) {
        ADD_FAILURE() << p.text();
    }
}

engine::SceneObject* TestEngine::object(const std::string& path) {
    engine::SceneObject* found = engine_->find(path);
    // EXPECT_NE lets the test go on, so a caller that dereferences the result must check for null
    // itself.
    EXPECT_NE(found, nullptr) << "no object at " << path;
    return found;
}

std::vector<std::string> TestEngine::traced(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : engine_->trace()) {
        // rfind with position 0 can match only at the start: "audio play" does not find an entry
        // that has it further in. An empty prefix matches every entry.
        if (e.rfind(prefix, 0) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<std::string> TestEngine::errors() const {
    return logTexts(engine::LogLevel::Error);
}

std::string sceneJson(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}

} // namespace testing_support
