#include "tests/support/TestGame.h"

#include "game/GameScripts.h"
#include "game/audio/audiomanager.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace testing_support {

const engine::ScriptRegistry& gameRegistry() {
    static const engine::ScriptRegistry registry = [] {
        engine::ScriptRegistry r;
        game::registerGameScripts(r);
        return r;
    }();
    return registry;
}

engine::AssetPaths fixtureAssets() {
    return {std::filesystem::path(WARDROBE_TEST_FIXTURES) / "assets",
            engine::AssetPaths::installed().sounds};
}

TestGame::TestGame(engine::AssetPaths assets) {
    gameRegistry().resetProcessState();
    engine::log::clear();
    engine::log::setEcho(false);
    engine_ = std::make_unique<engine::Engine>(gameRegistry(), std::move(assets));
    runner_ = std::make_unique<engine::HeadlessRunner>(*engine_);
}

void TestGame::loadSceneText(const std::string& name, const std::string& text) {
    std::vector<engine::LoadProblem> problems;
    engine::SceneLoader loader(gameRegistry(), engine_->assets());
    auto roots = loader.loadSceneText(name, text, problems);
    for (const auto& p : problems) {
        ADD_FAILURE() << p.text();
    }
    if (problems.empty()) {
        engine_->setScene(name, std::move(roots));
    }
}

void TestGame::loadScene(const std::string& name) {
    auto problems = engine_->loadSceneNow(name);
    for (const auto& p : problems) {
        ADD_FAILURE() << p.text();
    }
}

engine::SceneObject* TestGame::object(const std::string& path) {
    engine::SceneObject* found = engine_->find(path);
    EXPECT_NE(found, nullptr) << "no object at " << path;
    return found;
}

std::vector<std::string> TestGame::traced(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : engine_->trace()) {
        if (e.rfind(prefix, 0) == 0) {
            out.push_back(e);
        }
    }
    return out;
}

std::vector<std::string> TestGame::soundsPlayed() const {
    return game::audiomanager::playRequests();
}

std::vector<std::string> TestGame::errors() const {
    std::vector<std::string> out;
    for (const auto& l : engine::log::lines()) {
        if (l.level == engine::LogLevel::Error) {
            out.push_back(l.text);
        }
    }
    return out;
}

std::string sceneJson(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}

std::string registryObject(const std::vector<std::string>& names) {
    std::string entries;
    for (const auto& n : names) {
        if (!entries.empty()) {
            entries += ",";
        }
        entries += R"({"name": ")" + n + R"(", "clip": ")" + n +
                   R"(", "volume": 1, "pitch": 1, "loop": )" + (n == "music" ? "true" : "false") +
                   R"(, "mute": false})";
    }
    return R"({"name": "Audio", "scripts": [{"class": "audiomanager", "fields": {"sounds": [)" +
           entries + "]}}]}";
}

} // namespace testing_support
