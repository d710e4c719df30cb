// The carousel: one child shown at a time, the buttons interactable only where a step is left,
// steps through the bound integer argument, and no clamping past either end.
#include "game/utilities/SelectionGame.h"

#include "platform/ui/Button.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::sceneJson;
using testing_support::TestGame;

// Cars with `children` children; Prev and Next bound to ChangeCar with -1 and +1.
std::string carouselScene(int children) {
    // Builds the child list as text. For 2 children it gives Car0 and Car1 with one comma between
    // them, and for 0 it stays empty, which is still a valid array.
    std::string cars;
    for (int i = 0; i < children; ++i) {
        cars += std::string(i ? "," : "") + R"({"name": "Car)" + std::to_string(i) + R"("})";
    }
    // currentCar is set to 2 in the scene so that a script keeping the scene's value can be told
    // apart from one that starts at 0.
    return sceneJson(R"({"name": "Camera", "camera": {"main": true}},
        {"name": "Prev", "position": [-200, 400], "size": [120, 120], "button": {"onClick": [
            {"target": "Cars", "class": "SelectionGame", "op": "ChangeCar", "arg": -1}]}},
        {"name": "Next", "position": [200, 400], "size": [120, 120], "button": {"onClick": [
            {"target": "Cars", "class": "SelectionGame", "op": "ChangeCar", "arg": 1}]}},
        {"name": "Cars", "scripts": [{"class": "SelectionGame", "fields": {
            "previousButton": "Prev", "nextButton": "Next", "currentCar": 2}}],
         "children": [)" +
                     cars + "]}");
}

// An ordinary class and not a fixture, because the number of children differs from test to test
// and a fixture could not take it as an argument.
class Carousel {
  public:
    explicit Carousel(int children) {
        game.loadSceneText("Here", carouselScene(children));
        game.frames(1);
    }

    game::SelectionGame& script() { return *game.live<game::SelectionGame>(); }

    // Calls the operation directly, past the buttons. A dimmed button does not block it, which is
    // how the tests get beyond either end.
    void change(int by) {
        game.engine().callOperation(*game.object("Cars"), "SelectionGame", "ChangeCar", by);
    }

    // The positions of the children that are active, in order.
    std::vector<int> shown() {
        std::vector<int> out;
        engine::SceneObject& cars = *game.object("Cars");
        for (int i = 0; i < cars.childCount(); ++i) {
            if (cars.child(i)->activeSelf()) {
                out.push_back(i);
            }
        }
        return out;
    }

    // These read the flag on the button itself, which is what decides whether a tap is taken.
    bool previous() { return game.object("Prev")->part<engine::Button>()->interactable; }
    bool next() { return game.object("Next")->part<engine::Button>()->interactable; }

    TestGame game;
};

TEST(SelectionGame, CreationShowsChildZeroAndStartsAtZero) {
    Carousel c(3);
    EXPECT_EQ(c.script().currentCar, 0); // scene data's 2 gives way to the creation call
    EXPECT_EQ(c.shown(), std::vector<int>{0});
    EXPECT_FALSE(c.previous());
    EXPECT_TRUE(c.next());
}

// The steps are applied in order from index 0; the other fields describe the state after the last
// one.
struct StepCase {
    std::vector<int> steps;
    int index;
    std::vector<int> shown;
    bool previous, next;
};

class CarouselSteps : public testing::TestWithParam<StepCase> {};

TEST_P(CarouselSteps, ShowOneChildAndSetTheButtons) {
    const StepCase& s = GetParam();
    Carousel c(3);
    for (int by : s.steps) {
        c.change(by);
    }
    // The index is checked apart from the visible child, because past an end the index goes on
    // counting while no child is shown.
    EXPECT_EQ(c.script().currentCar, s.index);
    EXPECT_EQ(c.shown(), s.shown);
    EXPECT_EQ(c.previous(), s.previous);
    EXPECT_EQ(c.next(), s.next);
}

// With 3 children, steps 1, 1 reach index 2, the last, so only Next is dimmed. At -1 and at 3 both
// buttons are interactable, as each is dimmed at its own end index alone. The last case steps to
// -1 and back to 0, which restores the child and the dimming.
INSTANTIATE_TEST_SUITE_P(
    ThreeChildren, CarouselSteps,
    testing::Values(StepCase{{1}, 1, {1}, true, true}, StepCase{{1, 1}, 2, {2}, true, false},
                    StepCase{{1, 1, -1}, 1, {1}, true, true},
                    StepCase{{1, -1}, 0, {0}, false, true},
                    // Past either end (only if a dimmed button is still made to call): no child.
                    StepCase{{-1}, -1, {}, true, true}, StepCase{{1, 1, 1}, 3, {}, true, true},
                    StepCase{{-1, 1}, 0, {0}, false, true}),
    [](const testing::TestParamInfo<StepCase>& info) {
        // Builds the name from the steps, so 1, 1, -1 becomes Next_Next_Previous. Since no two
        // cases share a sequence, the names are unique, as GoogleTest requires.
        std::string name;
        for (const int step : info.param.steps) {
            name += (name.empty() ? "" : "_") + std::string(step > 0 ? "Next" : "Previous");
        }
        return name;
    });

// With a single child, index 0 is both the first and the last, so both ends apply at once.
TEST(SelectionGame, OneChildLeavesBothButtonsDimmed) {
    Carousel c(1);
    EXPECT_EQ(c.shown(), std::vector<int>{0});
    EXPECT_FALSE(c.previous());
    EXPECT_FALSE(c.next());
}

// Taps go through the button bindings and their bound arguments; a dimmed button takes none.
TEST(SelectionGame, ButtonsStepByTheirBoundArgument) {
    Carousel c(3);
    // Scene positions count from the middle of the screen at (360, 640), while taps use screen
    // coordinates. Prev is therefore at (160, 1040) and Next at (560, 1040).
    const engine::Vec2 prev{360 - 200, 640 + 400};
    const engine::Vec2 next{360 + 200, 640 + 400};
    // At index 0 Prev is dimmed. If the tap got through, the index would be -1.
    c.game.runner().tap(prev);
    EXPECT_EQ(c.script().currentCar, 0);
    c.game.runner().tap(next);
    c.game.runner().tap(next);
    EXPECT_EQ(c.script().currentCar, 2);
    EXPECT_EQ(c.shown(), std::vector<int>{2});
    // At the last child Next is dimmed, so the index stays at 2 and does not run on to 3.
    c.game.runner().tap(next);
    EXPECT_EQ(c.script().currentCar, 2);
    c.game.runner().tap(prev);
    EXPECT_EQ(c.script().currentCar, 1);
    EXPECT_EQ(c.shown(), std::vector<int>{1});
}

TEST(SelectionGame, UnsetButtonsAreSkipped) {
    TestGame game;
    game.loadSceneText("Here", sceneJson(R"({"name": "Cars", "scripts": [
        {"class": "SelectionGame"}], "children": [{"name": "A"}, {"name": "B"}]})"));
    game.frames(1);
    // The scene names no buttons, so both fields are unset when the script starts and again on
    // this step. The step must still move the shown child from A to B.
    game.engine().callOperation(*game.object("Cars"), "SelectionGame", "ChangeCar", 1);
    EXPECT_FALSE(game.object("Cars/A")->activeSelf());
    EXPECT_TRUE(game.object("Cars/B")->activeSelf());
}

} // namespace
