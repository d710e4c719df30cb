// Button clicks: down and up on the same topmost active, interactable button; a press that
// ends elsewhere, a non-interactable or hidden button, and a button under another take none.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/Button.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

// Kept outside the fixture because the engine creates the ClickRecorder and the tests hold no
// pointer to it. Entries stand in the order of the calls.
std::vector<std::string> clicks;

// Records "LABEL" (or "LABEL ARG") for every call of its operation.
class ClickRecorder : public engine::Script {
  public:
    void hit(int argument) { clicks.push_back("hit " + std::to_string(argument)); }
    void other() { clicks.push_back("other"); }
    // The names given here are the ones that the scenes' "op" entries use. An opInt operation
    // receives the binding's "arg"; a plain op takes none.
    static void describe(engine::ClassBuilder<ClickRecorder>& c) {
        c.opInt("hit", &ClickRecorder::hit).op("other", &ClickRecorder::other);
    }
};

// The name has to equal the "class" written in the scene texts below.
const engine::ScriptRegistry& recorderRegistry() {
    return testing_support::registryOf<ClickRecorder>({"ClickRecorder"});
}

// A button object at a design-space centre (world = design - (360, 640)) whose click calls
// ClickRecorder.hit with `arg`.
std::string button(const std::string& name, engine::Vec2 design, int arg,
                   const std::string& extra = "") {
    // For example, design (200, 300) becomes world (-160, -340). With the size of 100 the button
    // then covers design x 150 to 250 and y 250 to 350.
    const engine::Vec2 world = design - engine::kDesignSize * 0.5f;
    // The extra text lands between "size" and "button", so it has to begin with a comma and leave
    // none at its end.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(world.x) + ", " +
           std::to_string(world.y) + R"(], "size": [100, 100])" + extra +
           R"(, "button": {"onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": )" +
           std::to_string(arg) + "}]}}";
}

class ButtonClickTest : public testing::Test {
  protected:
    // The list of clicks and the log outlive the engine of a single test, so they are emptied
    // before each one.
    void SetUp() override {
        clicks.clear();
        engine::log::clear();
        engine::log::setEcho(false);
    }
    // The objects follow a comma, so they must not be empty or start with one. Camera and Logic
    // come first, which draws the test's buttons after them. A second call replaces the scene in
    // the same engine, and one frame runs before any input.
    void build(const std::string& objects) {
        const std::string all = R"({"name": "Camera", "camera": {"main": true}},
            {"name": "Logic", "scripts": [{"class": "ClickRecorder"}]}, )" +
                                objects;
        testing_support::setSceneText(engine, "Clicks", testing_support::sceneJson(all));
        runner.frames(1);
    }
    engine::Engine engine{recorderRegistry(), testing_support::fixtureAssets(),
                          engine::standardSystems()};
    // Takes the engine by its constructor, and members are built in the order they are declared,
    // so it has to stay below the engine.
    engine::HeadlessRunner runner{engine};
};

// Two buttons side by side: A at (200, 300), B at (500, 300).
struct PressCase {
    // Becomes the test's name as it is, so it may hold only letters, digits and underscores.
    const char* name;
    // Both points are on the design screen, like the centres passed to button().
    engine::Vec2 down;
    engine::Vec2 up;
    std::vector<std::string> expected;
};

class PressAndRelease : public ButtonClickTest, public testing::WithParamInterface<PressCase> {};

// Two frames pass between down and up, so the press has to be remembered from one frame to the
// next.
TEST_P(PressAndRelease, ClickOnlyWhenDownAndUpAreOnTheSameButton) {
    build(button("A", {200, 300}, 1) + ", " + button("B", {500, 300}, 2));
    runner.press(GetParam().down);
    runner.frames(2);
    runner.release(GetParam().up);
    runner.frames(1);
    EXPECT_EQ(clicks, GetParam().expected);
}

// A covers x 150 to 250 and y 250 to 350, and its corners still count: (150, 250) and (250, 350)
// click, while x 251 misses. (360, 900) lies on neither button. A release on B after a press on A
// clicks neither of them.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressAndRelease,
    testing::Values(PressCase{"SameButton", {200, 300}, {200, 300}, {"hit 1"}},
                    PressCase{"MovedWithinTheButton", {160, 260}, {240, 340}, {"hit 1"}},
                    PressCase{"EdgeOfTheButton", {150, 250}, {250, 350}, {"hit 1"}},
                    PressCase{"DownHereUpThere", {200, 300}, {500, 300}, {}},
                    PressCase{"DownOnButtonUpOutside", {200, 300}, {360, 900}, {}},
                    PressCase{"DownOutsideUpOnButton", {360, 900}, {500, 300}, {}},
                    PressCase{"JustOutsideTheEdge", {200, 300}, {251, 300}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second half shows that the refused tap leaves nothing behind and that the button works again
// once it is switched back on.
TEST_F(ButtonClickTest, NonInteractableButtonTakesNoClick) {
    build(button("A", {200, 300}, 1) + ", " + button("B", {500, 300}, 2));
    engine.find("A")->part<engine::Button>()->setInteractable(false);
    runner.tap({200, 300});
    EXPECT_TRUE(clicks.empty());
    engine.find("A")->part<engine::Button>()->setInteractable(true);
    runner.tap({200, 300});
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"}));
}

TEST_F(ButtonClickTest, ButtonThatStopsBeingInteractableWhileHeldTakesNoClick) {
    build(button("A", {200, 300}, 1));
    runner.press({200, 300});
    runner.frames(1);
    // No frame runs between this and the release, so the button's state has to be looked at when
    // the release is handled, not just at the press.
    engine.find("A")->part<engine::Button>()->setInteractable(false);
    runner.release({200, 300});
    runner.frames(1);
    EXPECT_TRUE(clicks.empty());
}

// All three buttons share one centre. The single "hit 3" shows both that the child comes before
// its parent and that those underneath don't get the click as well.
TEST_F(ButtonClickTest, TopmostButtonWins) {
    // Later siblings are drawn on top, and children on top of their parent.
    build(
        button("Under", {360, 640}, 1) + ", " +
        button("Over", {360, 640}, 2, R"(, "children": [)" + button("Child", {360, 640}, 3) + "]"));
    runner.tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 3"}));
}

// The list isn't cleared between the taps, so each expectation holds all clicks so far; an
// unchanged list means that the last tap hit nothing.
TEST_F(ButtonClickTest, HiddenButtonsTakeNoClickAndLetTheOneBelowTakeIt) {
    build(button("Under", {360, 640}, 1) +
          R"(, {"name": "Parent", "active": false, "children": [)" + button("Over", {360, 640}, 2) +
          "]}");
    runner.tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"}));
    engine.find("Under")->setActive(false);
    runner.tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"})); // inactive parent: Over is hidden
    engine.find("Parent")->setActive(true);
    runner.tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1", "hit 2"}));
}

// What counts is the state at the release. A button hidden for a whole frame and shown again in
// time still clicks; one that is hidden when the release is handled doesn't.
TEST_F(ButtonClickTest, ButtonHiddenWhileHeldTakesNoClick) {
    build(button("A", {200, 300}, 1));
    runner.press({200, 300});
    runner.frames(1);
    engine.find("A")->setActive(false);
    // Lets a frame pass while the button is hidden, in which the press must not be dropped.
    runner.frames(1);
    engine.find("A")->setActive(true);
    runner.release({200, 300});
    runner.frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"})) << "shown again before the release";
    // Empties the list so that the first half's click can't hide the result of the second.
    clicks.clear();
    runner.press({200, 300});
    runner.frames(1);
    engine.find("A")->setActive(false);
    runner.release({200, 300});
    runner.frames(1);
    EXPECT_TRUE(clicks.empty());
}

// One click calls each binding in the order of the list, including one operation twice with
// different arguments. World (0, 0) is the middle of the design screen, hence the tap at (360,
// 640).
TEST_F(ButtonClickTest, SeveralBindingsRunInOrder) {
    build(R"({"name": "A", "position": [0, 0], "size": [100, 100], "button": {"onClick": [
             {"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 7},
             {"target": "Logic", "class": "ClickRecorder", "op": "other"},
             {"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": -1}]}})");
    runner.tap({360, 640});
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 7", "other", "hit -1"}));
}

// The back key presses the topmost live button marked "back", once, in the next frame; a
// hidden or dimmed one does not take it, and a scene without one ignores the key.
struct BackCase {
    const char* name;
    // JSON objects that build() appends after Camera and Logic.
    std::string objects;
    std::vector<std::string> expected;
};

class BackKey : public ButtonClickTest, public testing::WithParamInterface<BackCase> {};

// The further frames show that the key press is used up by the first one and doesn't repeat.
TEST_P(BackKey, PressesTheTopmostLiveBackButton) {
    build(GetParam().objects);
    engine.pressBack();
    runner.frames(1);
    EXPECT_EQ(clicks, GetParam().expected);
    runner.frames(2);
    EXPECT_EQ(clicks, GetParam().expected) << "one press, one click";
}

// The back buttons have no position or size, as the key needs no point to hit. In the last case H3
// is topmost but not interactable and H2 is inactive, so the press goes on down to H1.
INSTANTIATE_TEST_SUITE_P(
    Buttons, BackKey,
    testing::Values(
        BackCase{"NoBackButton", button("A", {200, 300}, 1), {}},
        BackCase{
            "OneBackButton",
            button("A", {200, 300}, 1) +
                R"(, {"name": "Home", "button": {"back": true, "onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 2}]}})",
            {"hit 2"}},
        BackCase{
            "TopmostOfTwo",
            R"({"name": "H1", "button": {"back": true, "onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 1}]}},
                    {"name": "H2", "button": {"back": true, "onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 2}]}})",
            {"hit 2"}},
        BackCase{
            "HiddenAndDimmedTakeNone",
            R"({"name": "H1", "button": {"back": true, "onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 1}]}},
                    {"name": "H2", "active": false, "button": {"back": true, "onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 2}]}},
                    {"name": "H3", "button": {"back": true, "interactable": false, "onClick": [{"target": "Logic", "class": "ClickRecorder", "op": "hit", "arg": 3}]}})",
            {"hit 1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both events arrive before the frame runs. Looking only at whether the pointer is down during the
// frame would miss the tap.
TEST_F(ButtonClickTest, TapWithinOneFrameClicks) {
    build(button("A", {200, 300}, 1));
    runner.press({200, 300});
    runner.release({200, 300});
    runner.frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"}));
}

// The pointer is at (500, 900) by the time the frame runs, off the button, so the click depends on
// the release keeping its own position.
TEST_F(ButtonClickTest, ReleaseIsTestedWhereThePointerWentUp) {
    build(button("A", {200, 300}, 1));
    runner.press({200, 300});
    runner.frames(1);
    runner.release({200, 300});
    // The pointer takes window coordinates, while press and release of the runner take design
    // ones, hence toWindow.
    engine.pointer().move(runner.toWindow({500, 900})); // a mouse moving on after the release
    runner.frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"}));
}

// A's release has to be matched with A's press before the new press replaces it; taken the other
// way round, A would lose its click.
TEST_F(ButtonClickTest, ReleaseAndNewPressInOneFrameAreTakenInTheirOrder) {
    build(button("A", {200, 300}, 1) + ", " + button("B", {500, 300}, 2));
    runner.press({200, 300});
    runner.frames(1);
    // Between two frames: A is released, then B is pressed and still held.
    runner.release({200, 300});
    // The second press comes before any frame has handled the release.
    runner.press({500, 300});
    runner.frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1"})) << "B is still held";
    EXPECT_TRUE(engine.find("B")->part<engine::Button>()->held);
    runner.release({500, 300});
    runner.frames(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hit 1", "hit 2"}));
    EXPECT_FALSE(engine.find("B")->part<engine::Button>()->held);
}

// Letting go over B ends the hold on A, though neither button is clicked.
TEST_F(ButtonClickTest, HeldMarksOnlyThePressedButtonWhileItIsDown) {
    build(button("A", {200, 300}, 1) + ", " + button("B", {500, 300}, 2));
    runner.press({200, 300});
    runner.frames(1);
    EXPECT_TRUE(engine.find("A")->part<engine::Button>()->held);
    EXPECT_FALSE(engine.find("B")->part<engine::Button>()->held);
    runner.release({500, 300});
    runner.frames(1);
    EXPECT_FALSE(engine.find("A")->part<engine::Button>()->held);
    EXPECT_TRUE(clicks.empty());
}

// The new button has the same name and place, and only its argument differs. A press remembered by
// name or position would show up as "hit 5".
TEST_F(ButtonClickTest, PressForgottenWhenTheSceneGoes) {
    build(button("A", {200, 300}, 1));
    runner.press({200, 300});
    runner.frames(1);
    build(button("A", {200, 300}, 5));
    runner.release({200, 300});
    runner.frames(1);
    EXPECT_TRUE(clicks.empty()) << "the press belonged to the old scene's button";
}

} // namespace
