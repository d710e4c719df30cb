// The six dress-up levels on the shipped scenes, through their real buttons: an item put on and
// taken off again, the confirm arrow stepping the categories and opening the done gate at the
// fifth press, and the show stage wearing the outfit.
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "tests/content/ContentGame.h"

#include <gtest/gtest.h>

namespace content_tests {
namespace {

struct DressupLevel {
    std::string scene;
    std::string mainClass; // the level's item and gate script
    int record;            // ActiveLevelN / ActiveOLevelN of the level
    bool flowers;          // a flower strip in the carousel
};

std::ostream& operator<<(std::ostream& out, const DressupLevel& level) {
    return out << level.scene;
}

const std::vector<DressupLevel> kLevels{
    {"Level2", "OperationLevel2", 3, false}, {"Level3", "OperationLevel22", 2, true},
    {"Level4", "OperationLevel11", 1, true}, {"Level6", "OperationLevel22", 4, true},
    {"Level7", "OperationLevel2", 6, false}, {"Level8", "OperationLevel22", 5, true},
};

class DressupLevels : public testing::TestWithParam<DressupLevel> {
  protected:
    std::string snapshot() const { return "ActiveLevel" + std::to_string(GetParam().record); }
    std::string replay() const { return "ActiveOLevel" + std::to_string(GetParam().record); }
};

TEST_P(DressupLevels, AnItemGoesOnAndComesOffWithAClickAndABurst) {
    const DressupLevel& level = GetParam();
    ShippedGame game;
    game.enter(level.scene);
    ASSERT_TRUE(game.shown(level.mainClass, "Dress0"));
    const std::size_t before = game.soundsPlayed().size();
    ASSERT_TRUE(game.pressed(level.mainClass, "Dress4click"));
    EXPECT_TRUE(game.shown(level.mainClass, "Dress4"));
    EXPECT_FALSE(game.shown(level.mainClass, "Dress0"));
    EXPECT_EQ(game.soundsPlayed().size(), before + 1);
    EXPECT_EQ(game.soundsPlayed().back(), "click");
    EXPECT_EQ(game.field(level.mainClass, "Dress4")->parent()->path(), "Dressing/Girl");

    // Another dress replaces it; a second tap takes that one off again.
    ASSERT_TRUE(game.pressed(level.mainClass, "Dress9click"));
    EXPECT_FALSE(game.shown(level.mainClass, "Dress4"));
    ASSERT_TRUE(game.pressed(level.mainClass, "Dress9click"));
    EXPECT_FALSE(game.shown(level.mainClass, "Dress9"));
    EXPECT_TRUE(game.shown(level.mainClass, "Dress0"));
    EXPECT_FALSE(game.traced("particle play Dressing/Stars").empty());
}

TEST_P(DressupLevels, TheConfirmArrowStepsTheCategoriesAndTheFifthShowsDone) {
    const DressupLevel& level = GetParam();
    ShippedGame game;
    game.enter(level.scene);
    engine::SceneObject* categories = game.object("Dressing/Categories");
    ASSERT_NE(categories, nullptr);
    ASSERT_EQ(categories->childCount(), level.flowers ? 8 : 7);
    EXPECT_TRUE(categories->child(0)->activeSelf());
    EXPECT_FALSE(game.object("Dressing/Previous")->part<engine::Button>()->interactable);

    for (int press = 1; press <= 4; ++press) {
        ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
        EXPECT_TRUE(categories->child(press)->activeSelf());
        EXPECT_FALSE(categories->child(press - 1)->activeSelf());
        EXPECT_FALSE(game.shown(level.mainClass, "buttondone")) << "after " << press;
    }
    // The hair strip is two steps back; previous does not count.
    ASSERT_TRUE(game.pressed("SelectionGame", "ChangeCar", -1));
    EXPECT_TRUE(categories->child(3)->activeSelf());
    EXPECT_FALSE(game.shown(level.mainClass, "buttondone"));
    ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
    EXPECT_TRUE(game.shown(level.mainClass, "buttondone"));
    EXPECT_EQ(staticNumber(level.mainClass, "ShowButtondone"), 0);

    // The last category ends the carousel: the confirm arrow is dimmed there.
    while (game.object("Dressing/Confirm")->part<engine::Button>()->interactable) {
        ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
    }
    EXPECT_TRUE(categories->child(categories->childCount() - 1)->activeSelf());
}

TEST_P(DressupLevels, DoneSwapsToTheShowStageWearingTheOutfit) {
    const DressupLevel& level = GetParam();
    ShippedGame game;
    game.enter(level.scene);
    // A dress, then hair on the next strip, then five confirms in all.
    ASSERT_TRUE(game.pressed(level.mainClass, "Dress7click"));
    ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
    ASSERT_TRUE(game.pressed(level.mainClass, "hair5click"));
    for (int press = 2; press <= 5; ++press) {
        ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
    }
    game.frames(1);
    EXPECT_TRUE(staticFlag(snapshot(), "Dressisactive7"));
    EXPECT_TRUE(staticFlag(snapshot(), "hairisactive5"));
    EXPECT_TRUE(staticFlag(snapshot(), "socksisactive0"));

    ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
    game.frames(1);
    EXPECT_FALSE(game.object("Dressing")->activeSelf());
    ASSERT_TRUE(game.object("Show")->activeSelf());
    EXPECT_TRUE(game.shown(replay(), "Dress7"));
    EXPECT_FALSE(game.shown(replay(), "Dress0"));
    EXPECT_TRUE(game.shown(replay(), "hair5"));
    EXPECT_FALSE(game.shown(replay(), "hair0"));
    EXPECT_FALSE(game.shown(replay(), "Dress3"));
    EXPECT_EQ(game.field(replay(), "Dress7")->parent()->path(), "Show/Model");

    // The photo button plays the shutter and flashes.
    const std::size_t before = game.soundsPlayed().size();
    ASSERT_TRUE(game.pressed("takesound", "Takeksound"));
    EXPECT_EQ(game.soundsPlayed().size(), before + 1);
    EXPECT_EQ(game.soundsPlayed().back(), "take");
    EXPECT_TRUE(game.object("Show/Flash")->activeSelf());
}

// The final button (the interstitial on every second level, the click, the next scene's music)
// is the end of each level's scenario in tests/scenarios/content.

INSTANTIATE_TEST_SUITE_P(Shipped, DressupLevels, testing::ValuesIn(kLevels),
                         [](const auto& info) { return info.param.scene; });

// The handbag levels of OperationLevel22: a bag takes the place of the hand, on the dress-up
// character and again on the show stage.
TEST(DressupHands, ABagReplacesTheHandOnBothCharacters) {
    for (const auto& [scene, record] : {std::pair{"Level3", 2}, std::pair{"Level6", 4}}) {
        SCOPED_TRACE(scene);
        ShippedGame game;
        game.enter(scene);
        EXPECT_TRUE(game.shown("OperationLevel22", "hand"));
        for (int press = 1; press <= 6; ++press) {
            ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
        }
        ASSERT_TRUE(game.pressed("OperationLevel22", "bug3click"));
        EXPECT_FALSE(game.shown("OperationLevel22", "hand"));
        game.frames(1);
        ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
        game.frames(1);
        const std::string replay = "ActiveOLevel" + std::to_string(record);
        EXPECT_TRUE(game.shown(replay, "bug3"));
        EXPECT_FALSE(game.shown(replay, "hand2"));
    }
}

// The bouquet level: the bouquet hands take the place of the hanging ones.
TEST(DressupHands, ABouquetIsHeldInBothHands) {
    ShippedGame game;
    game.enter("Level4");
    while (game.object("Dressing/Confirm")->part<engine::Button>()->interactable) {
        ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
    }
    ASSERT_TRUE(game.pressed("OperationLevel11", "Showflower2"));
    EXPECT_FALSE(game.shown("OperationLevel11", "hand1"));
    EXPECT_TRUE(game.shown("OperationLevel11", "hand2"));
    game.frames(1);
    ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
    game.frames(1);
    EXPECT_TRUE(game.shown("ActiveOLevel1", "flower2"));
    EXPECT_FALSE(game.shown("ActiveOLevel1", "hand1"));
    EXPECT_TRUE(game.shown("ActiveOLevel1", "hand2"));
}

} // namespace
} // namespace content_tests
