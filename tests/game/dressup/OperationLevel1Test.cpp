// The make-up scene (tests/fixtures/assets/scenes/makeup_level.json): tap panels hit through
// the pointer, the scene's main camera and their 2D colliders, and the make-up gate that shows
// the done button after three hits, also when a tap in two panels skips past three.
#include "game/dressup/OperationLevel1.h"

#include "game/dressup/Buttonpanel.h"
#include "game/dressup/OperationLevel2.h"
#include "platform/core/Camera.h"
#include "tests/game/dressup/DressupScenes.h"

#include <gtest/gtest.h>

namespace {

using dressup_test::ownFlags;
using game::OperationLevel1;
using testing_support::TestGame;
using Sounds = std::vector<std::string>;

// Design points (the main camera stands at world (100, 0): design = world + (260, 640)).
constexpr engine::Vec2 kPanel1{260, 940};
constexpr engine::Vec2 kOverlap{335, 940}; // inside Panel1 and Panel2
constexpr engine::Vec2 kPanel3{260, 1140}; // also on LipsButton
constexpr engine::Vec2 kNowhere{600, 100};

class MakeupScene : public testing::Test {
  protected:
    void SetUp() override {
        game.loadScene("makeup_level");
        game.frames(1);
    }
    bool doneShown() { return game.object("Face/Done")->activeSelf(); }
    std::map<std::string, bool> everything() {
        auto all = ownFlags(game, "Face");
        for (const char* root : {"Tabs", "Lights"}) {
            all.merge(ownFlags(game, root));
        }
        return all;
    }
    TestGame game;
};

TEST_F(MakeupScene, SceneStartReplacesCamWithTheMainCamera) {
    for (const char* panel : {"Panel1", "Panel2", "Panel3"}) {
        auto* script = dynamic_cast<game::Buttonpanel*>(game.object(panel)->scripts()[0].get());
        ASSERT_NE(script, nullptr);
        EXPECT_EQ(script->cam, game.object("MainCamera")->part<engine::Camera>()) << panel;
    }
}

TEST_F(MakeupScene, AMissChangesNothingAndPlaysNothing) {
    const auto before = everything();
    game.runner().tap(kNowhere);
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(game.soundsPlayed(), Sounds{"music"});
    EXPECT_EQ(OperationLevel1::ShowButtondone, 0);
}

TEST_F(MakeupScene, AHitShowsThePanelsButtonAndLightHidesTheOthersAndCounts) {
    game.runner().tap(kPanel1);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(game.object("Tabs/Tab" + std::to_string(t))->activeSelf(), t == 1) << t;
        EXPECT_EQ(game.object("Lights/Light" + std::to_string(t))->activeSelf(), t == 1) << t;
    }
    EXPECT_EQ(game.soundsPlayed(), (Sounds{"music", "click"}));
    EXPECT_EQ(OperationLevel1::ShowButtondone, 1);
    EXPECT_FALSE(doneShown());
}

TEST_F(MakeupScene, PressingAndHoldingCountsOnce) {
    game.runner().hold(kPanel1, 30);
    EXPECT_EQ(OperationLevel1::ShowButtondone, 1);
    EXPECT_EQ(game.soundsPlayed(), (Sounds{"music", "click"}));
}

TEST_F(MakeupScene, ThreeHitsOnOnePanelShowTheDoneButtonAndEveryThreeMoreAgain) {
    game.runner().tap(kPanel1);
    game.runner().tap(kPanel1);
    EXPECT_FALSE(doneShown());
    game.runner().tap(kPanel1); // a hit counts also when the panel is already shown
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(OperationLevel1::ShowButtondone, 0);

    game.object("Face/Done")->setActive(false);
    game.runner().tap(kPanel1);
    game.runner().tap(kPanel1);
    EXPECT_EQ(OperationLevel1::ShowButtondone, 2);
    EXPECT_FALSE(doneShown());
    game.runner().tap(kPanel1);
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(OperationLevel1::ShowButtondone, 0);
}

// A tap inside two overlapping panels counts in both. From 2 that carries the counter to 4
// between two gate tests; the gate passes at 3 or more, so the done button still appears.
TEST_F(MakeupScene, ATapInTwoOverlappingPanelsCountsTwiceAndCannotSkipTheGate) {
    game.runner().tap(kOverlap);
    EXPECT_EQ(OperationLevel1::ShowButtondone, 2);
    EXPECT_EQ(game.soundsPlayed(), (Sounds{"music", "click", "click"}));
    EXPECT_FALSE(doneShown());
    game.runner().tap(kOverlap);
    EXPECT_TRUE(doneShown());
    EXPECT_EQ(OperationLevel1::ShowButtondone, 0);
}

// The panel does not ask whether an on-screen button took the same tap.
TEST_F(MakeupScene, ATapOnAnItemButtonInsideAPanelDoesBoth) {
    game.runner().tap(kPanel3);
    EXPECT_TRUE(game.object("Face/lips1")->activeSelf());
    EXPECT_TRUE(game.object("Tabs/Tab3")->activeSelf());
    EXPECT_EQ(OperationLevel1::ShowButtondone, 1);
    EXPECT_EQ(game.soundsPlayed(), (Sounds{"music", "click", "click"}));
}

TEST_F(MakeupScene, ConfirmPressesAndItemOperationsDoNotCountHere) {
    game.engine().callOperation(*game.object("Logic"), "OperationLevel1", "eye2click",
                                std::nullopt);
    game.frames(1);
    EXPECT_EQ(OperationLevel1::ShowButtondone, 0);
}

TEST(MakeupSceneStart, EnteringAgainStartsTheCounterAtZero) {
    TestGame game;
    OperationLevel1::ShowButtondone = 2; // left over from an earlier visit
    game.loadScene("makeup_level");
    game.frames(1);
    EXPECT_EQ(OperationLevel1::ShowButtondone, 0);
    game.runner().tap(kPanel1);
    game.runner().tap(kPanel1);
    EXPECT_FALSE(game.object("Face/Done")->activeSelf());
}

} // namespace
