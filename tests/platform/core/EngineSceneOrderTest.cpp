// The scene order that the engine keeps between changes of the tree: every change (a child
// added or taken out, a template copied in, a scene loaded, an object surviving a load) shows
// in the next objectsInOrder(), and every change of the tree or of an object's parts in the next
// objectsWith().
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "tests/support/platform/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::sceneJson;
using testing_support::TestEngine;

std::vector<std::string> order(const engine::Engine& engine) {
    std::vector<std::string> names;
    for (const engine::SceneObject* o : engine.objectsInOrder()) {
        names.push_back(o->path());
    }
    return names;
}

using Names = std::vector<std::string>;

std::vector<std::string> withCollider(const engine::Engine& engine) {
    std::vector<std::string> names;
    for (const engine::SceneObject* o : engine.objectsWith<engine::Collider2D>()) {
        names.push_back(o->path());
    }
    return names;
}

class SceneOrderTest : public testing::Test {
  protected:
    SceneOrderTest() {
        game.loadSceneText("One", sceneJson(R"(
            {"name": "A", "children": [{"name": "A1"}]},
            {"name": "B"})"));
        EXPECT_EQ(order(game.engine()), (Names{"A", "A/A1", "B"}));
    }
    TestEngine game;
};

TEST_F(SceneOrderTest, AChildAddedOrTakenOutShowsAtOnce) {
    game.object("A")->addChild("A2");
    EXPECT_EQ(order(game.engine()), (Names{"A", "A/A1", "A/A2", "B"}));
    auto released = game.object("A")->releaseChild(game.object("A/A1"));
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(order(game.engine()), (Names{"A", "A/A2", "B"}));
    game.object("B")->adoptChild(std::move(released));
    EXPECT_EQ(order(game.engine()), (Names{"A", "A/A2", "B", "B/A1"}));
    // A grandchild added under an object that came in later.
    game.object("B/A1")->addChild("Deep");
    EXPECT_EQ(order(game.engine()), (Names{"A", "A/A2", "B", "B/A1", "B/A1/Deep"}));
}

TEST_F(SceneOrderTest, ACopiedTemplateIsTheLastRoot) {
    game.engine().instantiate(*game.object("A"), {10, 10});
    EXPECT_EQ(order(game.engine()), (Names{"A", "A/A1", "B", "A", "A/A1"}));
}

TEST_F(SceneOrderTest, ALoadReplacesTheOrderAndSurvivorsComeLast) {
    game.engine().keepAlive(*game.object("A/A1"));
    game.loadSceneText("Two", sceneJson(R"({"name": "C"}, {"name": "D"})"));
    EXPECT_EQ(order(game.engine()), (Names{"C", "D", "A1"}));
    game.object("C")->addChild("C1");
    EXPECT_EQ(order(game.engine()), (Names{"C", "C/C1", "D", "A1"}));
}

TEST_F(SceneOrderTest, TheObjectsWithAPartFollowThePartsAndTheTree) {
    EXPECT_EQ(withCollider(game.engine()), Names{});
    game.object("B")->addPart<engine::Collider2D>();
    game.object("A/A1")->addPart<engine::Collider2D>();
    EXPECT_EQ(withCollider(game.engine()), (Names{"A/A1", "B"})) << "in scene order";
    game.engine().instantiate(*game.object("A"), {0, 0});
    EXPECT_EQ(withCollider(game.engine()), (Names{"A/A1", "B", "A/A1"}));
    game.object("B")->removePart(*game.object("B")->part<engine::Collider2D>());
    EXPECT_EQ(withCollider(game.engine()), (Names{"A/A1", "A/A1"}));
    game.loadSceneText("Two", sceneJson(R"({"name": "C", "collider": {"circle": 5}})"));
    EXPECT_EQ(withCollider(game.engine()), (Names{"C"}));
}

} // namespace
