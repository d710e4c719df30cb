// The two make-up levels on the shipped scenes: the tabs are tap panels that open their item
// strip and light, three tab taps bring the done button, and done shows the finished look with
// the button that ends the level.
#include "platform/core/Engine.h"
#include "platform/ui/BoundButtons.h"
#include "tests/content/ContentGame.h"
#include "tests/support/platform/CaseName.h"

#include <gtest/gtest.h>
#include <set>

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

// How each level ends (level 1 sends the analytics event and opens level 2, level 5 records its
// level) is tests/scenarios/content/level1.scenario and level5.scenario.

// The sprites below a folder ("face/", "thumbs/") that an object and everything below it draw.
void collectSprites(const engine::SceneObject& object, const std::string& folder,
                    std::set<std::string>& sprites) {
    if (object.sprite.rfind(folder, 0) == 0) {
        sprites.insert(object.sprite);
    }
    for (int i = 0; i < object.childCount(); ++i) {
        collectSprites(*object.child(i), folder, sprites);
    }
}

struct MakeupSprites {
    std::set<std::string> face;   // the face and its make-up layers
    std::set<std::string> thumbs; // the item buttons of the five strips
};

MakeupSprites spritesOf(const std::string& level) {
    ShippedGame game;
    game.enter(level);
    MakeupSprites s;
    collectSprites(*game.object("Face"), "face/", s.face);
    for (const std::string& tab : kTabs) {
        collectSprites(*game.object("Makeup/Strip_" + tab), "thumbs/", s.thumbs);
    }
    return s;
}

// Both make-up levels show the one girl (the face prefab's base), and each its own palette:
// level 5 draws no make-up layer and no item button of level 1's.
TEST(MakeupPalettes, TheLevelsShareTheGirlAndNoMakeup) {
    const MakeupSprites one = spritesOf("Level1");
    const MakeupSprites five = spritesOf("Level5");
    EXPECT_TRUE(one.face.count("face/base"));
    EXPECT_TRUE(five.face.count("face/base"));
    // The base and 7 items in each of the five groups, and 6 item buttons in each strip.
    EXPECT_EQ(one.face.size(), 1u + 5 * 7);
    EXPECT_EQ(five.face.size(), 1u + 5 * 7);
    EXPECT_EQ(one.thumbs.size(), 5u * 6);
    EXPECT_EQ(five.thumbs.size(), 5u * 6);
    for (const std::string& sprite : five.face) {
        if (sprite != "face/base") {
            EXPECT_FALSE(one.face.count(sprite)) << sprite;
        }
    }
    for (const std::string& sprite : five.thumbs) {
        EXPECT_FALSE(one.thumbs.count(sprite)) << sprite;
    }
}

} // namespace
} // namespace content_tests
