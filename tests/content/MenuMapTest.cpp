// The level map on the shipped Menu scene: every level starts locked under its lock, the start
// button opens level 1, and after each finished level exactly the levels that the progress
// flags open take a tap, with the light on the next one.
#include "platform/core/Engine.h"
#include "platform/ui/BoundButtons.h"
#include "platform/ui/ButtonInput.h"
#include "tests/content/ContentGame.h"

#include <algorithm>
#include <cmath>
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

// Which level buttons carry the finished mark.
std::vector<int> markedLevels(ShippedGame& game) {
    std::vector<int> marked;
    for (int level = 1; level <= 8; ++level) {
        if (game.object("Map/Level" + std::to_string(level) + "/Finished")->activeSelf()) {
            marked.push_back(level);
        }
    }
    return marked;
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

// A new player's map: the hand points at the start button and no level carries a mark; once
// start is pressed the hand is gone, on this visit and the next.
TEST(MenuMap, TheHandPointsAtStartUntilItIsFirstPressed) {
    ShippedGame game;
    game.enter("Menu");
    EXPECT_TRUE(game.object("Start/Hint")->activeSelf());
    EXPECT_EQ(markedLevels(game), std::vector<int>{});
    ASSERT_TRUE(game.pressed("startMenu", "STarMEnuu"));
    game.frames(2);
    EXPECT_FALSE(game.object("Start/Hint")->activeSelf());
    EXPECT_EQ(markedLevels(game), std::vector<int>{}) << "level 1 is open, not finished";
    game.enter("Menu");
    EXPECT_TRUE(game.object("Start")->activeSelf());
    EXPECT_FALSE(game.object("Start/Hint")->activeSelf());
}

// A tap on a locked level answers with a click and a shake of its lock, which ends where it
// began; nothing opens and no progress changes.
TEST(MenuMap, ALockedLevelShakesAndClicksWhenTapped) {
    ShippedGame game;
    game.enter("Menu");
    engine::SceneObject* lock = game.object("Map/Lock3");
    const engine::Vec2 rest = lock->transform.position;
    const std::size_t before = game.soundsPlayed().size();
    game.tapObject(*lock);
    ASSERT_EQ(game.soundsPlayed().size(), before + 1);
    EXPECT_EQ(game.soundsPlayed().back(), "click");
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        game.frames(1);
        widest = std::max(widest, std::abs(lock->transform.position.x - rest.x));
        EXPECT_EQ(lock->transform.position.y, rest.y);
    }
    EXPECT_GT(widest, 4.0f) << "the lock visibly shakes";
    game.frames(30);
    EXPECT_EQ(lock->transform.position, rest);
    EXPECT_EQ(game.engine().sceneName(), "Menu");
    EXPECT_EQ(tappableLevels(game), std::vector<int>{});
    EXPECT_EQ(staticNumber("OperationMenu", "trmenu"), 0);
}

struct MapAfter {
    std::string flag; // the flag the last finished level left raised
    std::vector<int> open;
    int light;                 // 0: none lit
    std::vector<int> finished; // the levels whose button carries the finished mark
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
    EXPECT_EQ(markedLevels(game), after.finished);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MenuMapAfter,
    testing::Values(MapAfter{"level1isok", {1, 2}, 2, {1}},
                    MapAfter{"level2isok", {1, 2, 3}, 3, {1, 2}},
                    MapAfter{"level3isok", {1, 2, 3, 4}, 4, {1, 2, 3}},
                    MapAfter{"level4isok", {1, 2, 3, 4, 5}, 5, {1, 2, 3, 4}},
                    MapAfter{"level5isok", {1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5}},
                    MapAfter{"level6isok", {1, 2, 3, 4, 5, 6, 7}, 7, {1, 2, 3, 4, 5, 6}},
                    MapAfter{"replay", {1, 2, 3, 4, 5, 6, 7, 8}, 0, {1, 2, 3, 4, 5, 6, 7, 8}}),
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
