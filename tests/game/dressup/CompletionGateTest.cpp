// The dress-up done-button gates: confirm presses raise the counters of all three dress-up
// classes, the class whose scene is loaded shows its done button once five have come, and a
// counter that jumps past five (two counts between two gate tests) still shows it.
#include "game/dressup/OperationLevel1.h"
#include "game/dressup/OperationLevel11.h"
#include "game/dressup/OperationLevel2.h"
#include "game/dressup/OperationLevel22.h"
#include "tests/game/dressup/DressupScenes.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace {

using dressup_test::boundScript;
using dressup_test::character;
using dressup_test::characterScene;
using dressup_test::staticInt;
using testing_support::registryObject;
using testing_support::sceneJson;
using testing_support::TestGame;

// A confirm button at world (0, 400), and one bound to showdone twice at world (0, -400).
const char* kConfirmButtons = R"(
    {"name": "Confirm", "position": [0, 400], "size": [100, 100],
     "scripts": [{"class": "showbuttonDone"}],
     "button": {"onClick": [{"target": "Confirm", "class": "showbuttonDone", "op": "showdone"}]}},
    {"name": "ConfirmTwice", "position": [0, -400], "size": [100, 100],
     "scripts": [{"class": "showbuttonDone"}],
     "button": {"onClick": [{"target": "ConfirmTwice", "class": "showbuttonDone", "op": "showdone"},
                            {"target": "ConfirmTwice", "class": "showbuttonDone", "op": "showdone"}]}})";

constexpr engine::Vec2 kConfirm{360, 1040};
constexpr engine::Vec2 kConfirmTwice{360, 240};

void press(TestGame& game, int times, engine::Vec2 where = kConfirm) {
    for (int i = 0; i < times; ++i) {
        game.runner().tap(where);
    }
}

// Girl under a script of `firstClass`, Girl2 under one of `secondClass`, and the confirm
// buttons.
std::string twoCharacterScene(const std::string& firstClass, const std::string& secondClass) {
    return characterScene(firstClass, character("Girl2") + R"(,
        {"name": "Logic2", "scripts": [)" +
                                          boundScript(secondClass, "Girl2") + "]}," +
                                          kConfirmButtons);
}

int counter(const std::string& className) {
    return staticInt(className, "ShowButtondone");
}

// Enters the dress-up scene of `className`: its counter starts at 0, four presses leave the done
// button hidden and the fifth shows it.
void enterAndPassTheGate(TestGame& game, const std::string& className) {
    game.loadSceneText("Level", characterScene(className, kConfirmButtons));
    game.frames(1);
    EXPECT_EQ(counter(className), 0);
    press(game, 4);
    EXPECT_FALSE(game.object("Girl/Done")->activeSelf());
    press(game, 1);
    EXPECT_TRUE(game.object("Girl/Done")->activeSelf());
}

class DressupGate : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        game.loadSceneText("Level", characterScene(GetParam(), kConfirmButtons));
        game.frames(1);
    }
    bool doneShown() { return game.object("Girl/Done")->activeSelf(); }
    TestGame game;
};

TEST_P(DressupGate, FourPressesLeaveTheDoneButtonHiddenTheFifthShowsIt) {
    press(game, 4);
    EXPECT_FALSE(doneShown());
    EXPECT_EQ(counter(GetParam()), 4);
    press(game, 1);
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(counter(GetParam()), 0);
    EXPECT_EQ(game.soundsPlayed(),
              (std::vector<std::string>{"music", "click", "click", "click", "click", "click"}));
}

TEST_P(DressupGate, EveryFurtherFivePressesShowTheDoneButtonAgain) {
    press(game, 5);
    ASSERT_TRUE(doneShown());
    game.object("Girl/Done")->setActive(false); // as scene data might hide it
    press(game, 4);
    EXPECT_FALSE(doneShown());
    EXPECT_EQ(counter(GetParam()), 4);
    press(game, 1);
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(counter(GetParam()), 0);
}

// The case that used to leave the player stuck: two counts between two gate tests carry the
// counter from 4 to 6. The gate passes at 5 or more, so the done button still appears, and
// counting starts again from 0.
TEST_P(DressupGate, TwoCountsInOneFrameThatSkipFiveStillShowTheDoneButton) {
    press(game, 4);
    press(game, 1, kConfirmTwice);
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(counter(GetParam()), 0);
    EXPECT_EQ(game.soundsPlayed().size(), 1u + 6u); // music, then a click per count

    game.object("Girl/Done")->setActive(false);
    press(game, 2, kConfirmTwice); // 0 -> 2 -> 4
    EXPECT_FALSE(doneShown());
    press(game, 1, kConfirmTwice); // 4 -> 6 again
    EXPECT_TRUE(doneShown());
}

TEST_P(DressupGate, ItemOperationsAndConfirmPressesLeaveTheMakeupCounterAlone) {
    game::OperationLevel1::ShowButtondone = 1;
    press(game, 3);
    game.engine().callOperation(*game.object("Logic"), GetParam(), "Dress2click", std::nullopt);
    game.frames(1);
    EXPECT_EQ(game::OperationLevel1::ShowButtondone, 1);
    EXPECT_EQ(counter(GetParam()), 3);
}

INSTANTIATE_TEST_SUITE_P(Classes, DressupGate,
                         testing::Values("OperationLevel2", "OperationLevel22", "OperationLevel11"),
                         testing_support::CaseNamedByText());

// Presses in a scene without a dress-up class raise all three counters; the next dress-up
// scene starts its own counter at 0, so those presses do not count there.
TEST(DressupGates, PressesInAnotherSceneDoNotCarryOver) {
    TestGame game;
    game.loadSceneText("Elsewhere", sceneJson(registryObject() + "," + kConfirmButtons));
    game.frames(1);
    press(game, 3);
    EXPECT_EQ(counter("OperationLevel2"), 3);
    EXPECT_EQ(counter("OperationLevel22"), 3);
    EXPECT_EQ(counter("OperationLevel11"), 3);
    EXPECT_EQ(game.soundsPlayed(), (std::vector<std::string>{"click", "click", "click"}));

    enterAndPassTheGate(game, "OperationLevel2");
    // The classes whose scene is not loaded count on, untested.
    EXPECT_EQ(counter("OperationLevel22"), 8);
    EXPECT_EQ(counter("OperationLevel11"), 8);

    enterAndPassTheGate(game, "OperationLevel22");
}

// Two live instances of one class share its counter: the first in scene order shows its own
// done button and resets the counter, so the other one shows nothing.
TEST(DressupGates, TwoInstancesOfOneClassShareTheCounter) {
    TestGame game;
    game.loadSceneText("Level", twoCharacterScene("OperationLevel2", "OperationLevel2"));
    game.frames(1);
    press(game, 5);
    EXPECT_TRUE(game.object("Girl/Done")->activeSelf());
    EXPECT_FALSE(game.object("Girl2/Done")->activeSelf());
    EXPECT_EQ(counter("OperationLevel2"), 0);
}

// Instances of two classes in one scene count together from their scene starts and each
// shows its own done button at the fifth press.
TEST(DressupGates, TwoClassesInOneSceneEachShowTheirOwnDoneButton) {
    TestGame game;
    game.loadSceneText("Level", twoCharacterScene("OperationLevel2", "OperationLevel11"));
    game.frames(1);
    press(game, 4);
    EXPECT_FALSE(game.object("Girl/Done")->activeSelf());
    EXPECT_FALSE(game.object("Girl2/Done")->activeSelf());
    press(game, 1);
    EXPECT_TRUE(game.object("Girl/Done")->activeSelf());
    EXPECT_TRUE(game.object("Girl2/Done")->activeSelf());
}

// The counters rise before the sound lookup, so a scene without a registry still counts.
TEST(DressupGates, ShowdoneCountsEvenWithoutASoundRegistry) {
    TestGame game;
    game.loadSceneText("Bare", sceneJson(kConfirmButtons));
    game.frames(1);
    press(game, 1);
    EXPECT_EQ(counter("OperationLevel2"), 1);
    EXPECT_EQ(counter("OperationLevel22"), 1);
    EXPECT_EQ(counter("OperationLevel11"), 1);
    EXPECT_EQ(game.errors(),
              (std::vector<std::string>{"no sound registry in scene \"Bare\" to play \"click\""}));
}

} // namespace
