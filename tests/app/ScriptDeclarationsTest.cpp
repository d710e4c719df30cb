// `wardrobe check` knows what a class plays and loads only from what the class declares
// (ClassBuilder::plays, ::loads and ::survivesLoads). This runs every game class alone in a
// scene, starts it, calls each of its operations, and holds every sound asked for, every scene
// load tried and every object kept alive against the declarations, so a class that forgets one
// is caught here.
#include "platform/core/FrameSystem.h"
#include "platform/core/ScriptRegistry.h"
#include "tests/support/game/TestGame.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testing_support::gameRegistry;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// No scene files: every load the class asks for fails, so no other scene's scripts add
// sounds of their own.
engine::AssetPaths noScenes() {
    return testing_support::fixtureAssets("no-such-assets");
}

std::vector<std::string> classNames() {
    std::vector<std::string> names;
    for (const engine::ScriptClass* c : gameRegistry().all()) {
        names.push_back(c->name);
    }
    return names;
}

// Notes the scene load asked for in each frame, just before the frame applies it.
class LoadRecorder : public engine::FrameSystem {
  public:
    void advance(engine::Engine& engine, float) override {
        if (engine.pendingLoad()) {
            asked.push_back(*engine.pendingLoad());
        }
    }
    std::vector<std::string> asked;
};

bool declared(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class ScriptDeclarations : public testing::TestWithParam<std::string> {};

TEST_P(ScriptDeclarations, WhatTheClassDoesIsDeclared) {
    const std::string cls = GetParam();
    const engine::ScriptClass& c = *gameRegistry().find(cls);
    LoadRecorder loads; // outlives the engine that holds it
    TestGame game(noScenes());
    game.engine().addSystem(loads);
    game.loadSceneText("Alone", sceneJson(registryObject() + R"(,
        {"name": "Logic", "scripts": [{"class": ")" +
                                          cls + R"("}]})"));
    game.frames(2);
    for (const engine::OpInfo& op : c.ops) {
        game.engine().callOperation(*game.object("Logic"), cls, op.name,
                                    op.takesInt ? std::optional<int>(1) : std::nullopt);
        game.frames(1);
    }
    for (const std::string& sound : game.soundsPlayed()) {
        EXPECT_TRUE(declared(c.sounds, sound)) << cls << " plays \"" << sound << "\"";
    }
    for (const std::string& scene : loads.asked) {
        EXPECT_TRUE(declared(c.scenes, scene)) << cls << " loads \"" << scene << "\"";
    }
    for (const engine::SceneObject* root : game.engine().roots()) {
        EXPECT_TRUE(!root->survivesLoads || c.survives)
            << cls << " keeps \"" << root->path() << "\" alive but does not say survivesLoads()";
    }
}

INSTANTIATE_TEST_SUITE_P(GameClasses, ScriptDeclarations, testing::ValuesIn(classNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

} // namespace
