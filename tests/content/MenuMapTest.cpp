// The level map on the shipped Menu scene: every level starts locked under its lock, the start
// button opens level 1, and after each finished level exactly the levels that the progress
// flags open take a tap, with the light on the next one.
#include "platform/core/Engine.h"
#include "platform/ui/BoundButtons.h"
#include "platform/ui/ButtonInput.h"
#include "tests/content/ContentGame.h"

#include <gtest/gtest.h>

namespace content_tests {
namespace {

// Which lights of lightbt1..8 are on.
std::vector<int> litLevels(ShippedGame& game) {
    std::vector<int> lit;
    for (int level = 1; level <= 8; ++level) {
        if (game.shown("OperationMenu", "lightbt" + std::to_string(level))) {
            lit.push_back(level);
        }
    }
    return lit;
}

// Each lock field covers the button of its own level, and each pair lock lies between its two.
TEST(MenuMap, EachLockSitsOnItsOwnLevel) {
    ShippedGame game;
    game.enter("Menu");
    for (int level = 1; level <= 8; ++level) {
        const std::string k = std::to_string(level);
        engine::SceneObject* button = engine::boundButton(game.engine(), "forsceen", "ToLevel" + k);
        ASSERT_NE(button, nullptr) << level;
        engine::SceneObject* lock = game.field("OperationMenu", "lockBTlevel" + k);
        engine::SceneObject* light = game.field("OperationMenu", "lightbt" + k);
        ASSERT_NE(lock, nullptr);
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(lock->worldPosition(), button->worldPosition()) << level;
        EXPECT_EQ(light->worldPosition(), button->worldPosition()) << level;
    }
    for (int pair = 1; pair <= 4; ++pair) {
        const std::string name =
            "lockLevel" + std::to_string(2 * pair - 1) + "and" + std::to_string(2 * pair);
        engine::SceneObject* lock = game.field("OperationMenu", name);
        ASSERT_NE(lock, nullptr);
        const engine::Vec2 a =
            game.field("OperationMenu", "lockBTlevel" + std::to_string(2 * pair - 1))
                ->worldPosition();
        const engine::Vec2 b =
            game.field("OperationMenu", "lockBTlevel" + std::to_string(2 * pair))->worldPosition();
        EXPECT_EQ(lock->worldPosition(), (a + b) * 0.5f) << name;
    }
}

TEST(MenuMap, AFreshMapIsLockedUntilStartOpensLevelOne) {
    ShippedGame game;
    game.enter("Menu");
    EXPECT_EQ(tappableLevels(game), std::vector<int>{});
    EXPECT_EQ(litLevels(game), std::vector<int>{1});
    EXPECT_FALSE(game.shown("OperationMenu", "Starplay1"));

    ASSERT_TRUE(game.pressed("startMenu", "STarMEnuu"));
    EXPECT_EQ(staticNumber("OperationMenu", "trmenu"), 1);
    EXPECT_FALSE(game.object("Start")->activeSelf()) << "the start button goes once pressed";
    EXPECT_EQ(tappableLevels(game), std::vector<int>{1});
    EXPECT_TRUE(game.shown("OperationMenu", "Starplay1"));
    EXPECT_EQ(game.soundsPlayed().back(), "unlock");
    ASSERT_TRUE(game.pressed("forsceen", "ToLevel1"));
    EXPECT_EQ(game.engine().sceneName(), "Level1");
}

struct MapAfter {
    std::string flag; // the flag the last finished level left raised
    std::vector<int> open;
    int light; // 0: none lit
};

std::ostream& operator<<(std::ostream& out, const MapAfter& m) {
    return out << m.flag;
}

class MenuMapAfter : public testing::TestWithParam<MapAfter> {};

TEST_P(MenuMapAfter, OpensExactlyTheFlaggedLevels) {
    const MapAfter& after = GetParam();
    ShippedGame game;
    setStaticFlag("OperationMenu", after.flag, true);
    game.enter("Menu");
    EXPECT_EQ(tappableLevels(game), after.open);
    EXPECT_EQ(litLevels(game), after.light ? std::vector<int>{after.light} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Shipped, MenuMapAfter,
                         testing::Values(MapAfter{"level1isok", {1, 2}, 2},
                                         MapAfter{"level2isok", {1, 2, 3}, 3},
                                         MapAfter{"level3isok", {1, 2, 3, 4}, 4},
                                         MapAfter{"level4isok", {1, 2, 3, 4, 5}, 5},
                                         MapAfter{"level5isok", {1, 2, 3, 4, 5, 6}, 6},
                                         MapAfter{"level6isok", {1, 2, 3, 4, 5, 6, 7}, 7},
                                         MapAfter{"replay", {1, 2, 3, 4, 5, 6, 7, 8}, 0}),
                         [](const auto& info) { return info.param.flag; });

TEST(MenuMap, TheSettingsPanelOpensAndItsBoardTakesTheTapsOverTheMap) {
    ShippedGame game;
    setStaticFlag("OperationMenu", "replay", true);
    game.enter("Menu");
    ASSERT_TRUE(game.pressed("managerparametre", "parametre"));
    game.frames(30);
    engine::SceneObject* board = game.object("Settings/Board");
    ASSERT_TRUE(board->activeSelf());
    // The board lies over the map: no level button under it takes a tap.
    for (int level : tappableLevels(game)) {
        engine::SceneObject* button =
            engine::boundButton(game.engine(), "forsceen", "ToLevel" + std::to_string(level));
        EXPECT_FALSE(engine::rectContains(*board, button->worldPosition())) << level;
    }
    ASSERT_TRUE(game.pressed("managerparametre", "SoundButton"));
    EXPECT_EQ(game.object("Settings/Board/Sound")->sprite, "ui/sound_off");
    ASSERT_TRUE(game.pressed("managerparametre", "parametre"));
    game.frames(30);
    EXPECT_FALSE(board->activeSelf());
}

} // namespace
} // namespace content_tests
