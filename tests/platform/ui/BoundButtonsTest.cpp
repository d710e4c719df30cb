// The one lookup of "which button is bound to CLASS.OP and where is its centre on the design
// screen", with a camera that does not stand at the world origin: the centre must go through
// it, or a tap at it misses the button.
#include "platform/ui/BoundButtons.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> calls;

class Door : public engine::Script {
  public:
    void open(int n) { calls.push_back("open " + std::to_string(n)); }
    static void describe(engine::ClassBuilder<Door>& c) { c.opInt("open", &Door::open); }
};

const engine::ScriptRegistry& doorRegistry() {
    return testing_support::registryOf<Door>({"Door"});
}

class BoundButtonsTest : public testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        engine::log::setEcho(false);
        std::vector<engine::LoadProblem> problems;
        // The camera stands at (100, -50): world (100, -50) is the middle of the screen.
        auto roots = engine.sceneLoader().loadSceneText("Doors", testing_support::sceneJson(R"(
            {"name": "Camera", "position": [100, -50], "camera": {"main": true}},
            {"name": "Logic", "scripts": [{"class": "Door"}]},
            {"name": "One", "position": [0, 0], "size": [80, 80], "button": {"onClick": [
                {"target": "Logic", "class": "Door", "op": "open", "arg": 1}]}},
            {"name": "Two", "position": [200, 100], "size": [80, 80], "button": {"onClick": [
                {"target": "Logic", "class": "Door", "op": "open", "arg": 2}]}})"),
                                                        problems);
        ASSERT_TRUE(problems.empty()) << problems.front().text();
        engine.setScene("Doors", std::move(roots));
        runner.frames(1);
    }
    engine::Engine engine{doorRegistry(), testing_support::fixtureAssets(),
                          engine::standardSystems()};
    engine::HeadlessRunner runner{engine};
};

TEST_F(BoundButtonsTest, FindsTheButtonByItsBindingAndArgument) {
    EXPECT_EQ(engine::boundButton(engine, "Door", "open", 1), engine.find("One"));
    EXPECT_EQ(engine::boundButton(engine, "Door", "open", 2), engine.find("Two"));
    EXPECT_EQ(engine::boundButton(engine, "Door", "open"), engine.find("Two"))
        << "without an argument, the topmost of any";
    EXPECT_EQ(engine::boundButton(engine, "Door", "open", 3), nullptr);
    engine.find("Two")->setActive(false);
    EXPECT_EQ(engine::boundButton(engine, "Door", "open"), engine.find("One"));
}

TEST_F(BoundButtonsTest, TheCentreGoesThroughTheCameraAndATapThereClicks) {
    const engine::Vec2 centre = engine::designCentre(engine, *engine.find("Two"));
    // world (200, 100) - camera (100, -50) + half the design screen (360, 640)
    EXPECT_EQ(centre, (engine::Vec2{460, 790}))
        << "expected (460, 790), got (" << centre.x << ", " << centre.y << ")";
    EXPECT_EQ(engine::buttonAtDesign(engine, centre), engine.find("Two"));
    runner.tap(centre);
    EXPECT_EQ(calls, std::vector<std::string>{"open 2"});
}

} // namespace
