// Objects shown while another object is active ("shownWhile" in scene data): the follower
// takes the state of its object from the first frame on, follows every change by the end of
// the frame, counts the object's parents, and a path to nowhere is a load problem.
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::emptyRegistry;
using testing_support::fixtureAssets;
using testing_support::sceneJson;

class ShownWhileTest : public testing::Test {
  protected:
    void build(const std::string& objects) {
        testing_support::setSceneText(engine, "Marks", sceneJson(objects));
    }
    engine::SceneObject& at(const std::string& path) {
        engine::SceneObject* o = engine.find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    engine::Engine engine{emptyRegistry(), fixtureAssets(), engine::standardSystems()};
    engine::HeadlessRunner runner{engine};
};

constexpr const char* kThumbAndItem = R"(
    {"name": "Girl", "children": [{"name": "dress1", "active": false}, {"name": "dress2"}]},
    {"name": "Strip", "children": [
        {"name": "Thumb1", "children": [{"name": "Worn", "shownWhile": "Girl/dress1"}]},
        {"name": "Thumb2", "children": [{"name": "Worn", "active": false, "shownWhile": "Girl/dress2"}]}]})";

TEST_F(ShownWhileTest, MarksStartAsTheirObjectsAreWhateverTheFileSays) {
    build(kThumbAndItem);
    EXPECT_FALSE(at("Strip/Thumb1/Worn").activeSelf());
    EXPECT_TRUE(at("Strip/Thumb2/Worn").activeSelf());
}

TEST_F(ShownWhileTest, AMarkFollowsItsObjectWithinTheFrame) {
    build(kThumbAndItem);
    at("Girl/dress1").setActive(true);
    at("Girl/dress2").setActive(false);
    runner.frames(1);
    EXPECT_TRUE(at("Strip/Thumb1/Worn").activeSelf());
    EXPECT_FALSE(at("Strip/Thumb2/Worn").activeSelf());
    // A hidden parent hides the object in the scene, so the mark goes too.
    at("Girl").setActive(false);
    runner.frames(1);
    EXPECT_FALSE(at("Strip/Thumb1/Worn").activeSelf());
}

TEST_F(ShownWhileTest, AMarkInAHiddenStripStillTracksItsObject) {
    build(kThumbAndItem);
    at("Strip").setActive(false);
    at("Girl/dress1").setActive(true);
    runner.frames(1);
    at("Strip").setActive(true);
    EXPECT_TRUE(at("Strip/Thumb1/Worn").activeSelf());
}

TEST_F(ShownWhileTest, APathToNoObjectOrNotAPathIsAProblem) {
    for (const char* value : {R"("Girl/dress9")", "3", R"("")"}) {
        std::vector<engine::LoadProblem> problems;
        engine::SceneLoader loader(emptyRegistry(), fixtureAssets(), engine::standardPartReaders());
        loader.loadSceneText(
            "scenes/Marks.json",
            sceneJson(std::string(R"({"name": "Girl"}, {"name": "Worn", "shownWhile": )") + value +
                      "}"),
            problems);
        ASSERT_EQ(problems.size(), 1u) << value;
        EXPECT_EQ(problems[0].objectPath, "Worn");
        EXPECT_EQ(problems[0].field, "shownWhile");
    }
}

} // namespace
