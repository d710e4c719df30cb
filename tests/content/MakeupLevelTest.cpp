// The two make-up levels on the shipped scenes: the tabs are tap panels that open their item
// strip and light, three tab taps bring the done button, and done shows the finished look with
// the button that ends the level.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/BoundButtons.h"
#include "tests/content/ContentGame.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>

namespace content_tests {
namespace {

const std::vector<std::string> kTabs{"lips", "eyeshade", "blush", "mascara", "eye"};

class MakeupLevels : public testing::TestWithParam<std::string> {};

TEST_P(MakeupLevels, ATabOpensItsStripAndLight) {
    ShippedGame game;
    game.enter(GetParam());
    EXPECT_TRUE(game.object("Makeup/Strip_lips")->activeSelf());
    for (const std::string tab : {"blush", "eye", "lips"}) {
        const std::size_t before = game.soundsPlayed().size();
        game.tapObject(*game.object("Makeup/Tabs/Tab_" + tab));
        EXPECT_EQ(game.soundsPlayed().size(), before + 1);
        for (const std::string& other : kTabs) {
            EXPECT_EQ(game.object("Makeup/Strip_" + other)->activeSelf(), other == tab) << other;
            EXPECT_EQ(game.object("Makeup/Tabs/Tab_" + other + "/Light")->activeSelf(),
                      other == tab)
                << other;
        }
    }
}

TEST_P(MakeupLevels, AnItemOnTheOpenStripGoesOnAndComesOff) {
    ShippedGame game;
    game.enter(GetParam());
    game.tapObject(*game.object("Makeup/Tabs/Tab_eyeshade"));
    ASSERT_TRUE(game.pressed("OperationLevel1", "eyeshade4click"));
    EXPECT_TRUE(game.shown("OperationLevel1", "eyeshade4"));
    EXPECT_FALSE(game.shown("OperationLevel1", "eyeshade0"));
    EXPECT_EQ(game.field("OperationLevel1", "eyeshade4")->parent()->path(), "Face");
    ASSERT_TRUE(game.pressed("OperationLevel1", "eyeshade4click"));
    EXPECT_FALSE(game.shown("OperationLevel1", "eyeshade4"));
    EXPECT_TRUE(game.shown("OperationLevel1", "eyeshade0"));
    // Items of a closed strip cannot be reached.
    EXPECT_EQ(engine::boundButton(game.engine(), "OperationLevel1", "lips2click"), nullptr);
}

TEST_P(MakeupLevels, ThreeTabTapsBringDoneWhichShowsTheResult) {
    ShippedGame game;
    game.enter(GetParam());
    // Item taps do not count; tab taps do, also on the open tab.
    ASSERT_TRUE(game.pressed("OperationLevel1", "lips2click"));
    game.tapObject(*game.object("Makeup/Tabs/Tab_lips"));
    game.tapObject(*game.object("Makeup/Tabs/Tab_mascara"));
    EXPECT_FALSE(game.shown("OperationLevel1", "buttondone"));
    game.tapObject(*game.object("Makeup/Tabs/Tab_mascara"));
    EXPECT_TRUE(game.shown("OperationLevel1", "buttondone"));

    ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
    EXPECT_FALSE(game.object("Makeup")->activeSelf());
    EXPECT_TRUE(game.object("Result")->activeSelf());
    // The face keeps the make-up.
    EXPECT_TRUE(game.shown("OperationLevel1", "lips2"));
    EXPECT_TRUE(game.object("Face")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Shipped, MakeupLevels, testing::Values("Level1", "Level5"),
                         testing_support::CaseNamedByText());

TEST(MakeupLevelEnds, LevelOneSendsTheAnalyticsEventAndOpensLevelTwo) {
    ShippedGame game; // the launch scene made the surviving analytics object
    game.enter("Level1");
    for (int tap = 0; tap < 3; ++tap) {
        game.tapObject(*game.object("Makeup/Tabs/Tab_blush"));
    }
    ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
    ASSERT_TRUE(game.pressed("Scenescripte", "ToMenuLevel1"));
    EXPECT_TRUE(engine::log::contains("level 1 complet"));
    EXPECT_EQ(game.engine().sceneName(), "Menu");
    EXPECT_TRUE(staticFlag("OperationMenu", "level1isok"));
}

TEST(MakeupLevelEnds, LevelFiveRecordsItsLevel) {
    ShippedGame game;
    game.enter("Level5");
    for (int tap = 0; tap < 3; ++tap) {
        game.tapObject(*game.object("Makeup/Tabs/Tab_eye"));
    }
    ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
    ASSERT_TRUE(game.pressed("Scenescripte", "ToMenuLevel5"));
    EXPECT_EQ(game.engine().sceneName(), "Menu");
    EXPECT_TRUE(staticFlag("OperationMenu", "level5isok"));
    EXPECT_FALSE(engine::log::contains("level 1 complet"));
}

} // namespace
} // namespace content_tests
