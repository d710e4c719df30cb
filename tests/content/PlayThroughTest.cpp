// The whole game through its real buttons, from the launch scene to the finale and back to the
// map: how to play, the start button, every level in order with its item taps, confirms and
// done, the map after each return, the finale wearing the outfits made, and a relaunch that
// starts locked again.
#include "platform/core/Engine.h"
#include "platform/ui/BoundButtons.h"
#include "tests/content/ContentGame.h"

#include <gtest/gtest.h>
#include <numeric>

namespace content_tests {
namespace {

// One pick of an outfit: the strip of the carousel it is on and the operation of its button.
struct Pick {
    // Zero-based position among the children of Dressing/Categories; playDressup presses the pick
    // when its loop reaches this number, so a value past the last strip is never pressed and
    // expectWearing then fails.
    int strip;
    std::string op;
};

// The script of one dress-up level. The buttons and buttondone are looked up on mainClass, which
// several levels share: OperationLevel22 serves Level3, Level6 and Level8.
struct DressupPlay {
    std::string scene;
    std::string mainClass;
    // Number of the ActiveOLevel class that shows the finished outfit. It is not the level number:
    // Level2 is read from ActiveOLevel3.
    int record;
    std::vector<Pick> picks;
    std::string end;
};

// The object field a replay class names the item of an operation by.
std::string replayField(const std::string& op) {
    // rfind with position 0 is a prefix test. The nine letters of the prefix are swapped for the
    // field's own word, so "Showstock1" gives "socks1".
    if (op.rfind("Showstock", 0) == 0) {
        return "socks" + op.substr(9);
    }
    if (op.rfind("Showflower", 0) == 0) {
        return "flower" + op.substr(10);
    }
    // Cuts five characters without checking that they spell "click", so an operation with another
    // ending needs its own branch above.
    return op.substr(0, op.size() - 5); // "Dress3click" -> "Dress3"
}

// The order matters twice: the test picks entries by index for levels 2, 3, 4, 6, 7 and 8, and the
// finale expects its models in this same order. A strip with no pick is passed over untouched.
const std::vector<DressupPlay> kDressups{
    {"Level2",
     "OperationLevel2",
     3,
     {{0, "Dress3click"},
      {1, "hair2click"},
      {2, "Showstock1"},
      {3, "Sunglasses2click"},
      {4, "Earrings3click"},
      {5, "jewelry4click"},
      {6, "bug5click"}},
     "ToMenuLevel2"},
    {"Level3",
     "OperationLevel22",
     2,
     {{0, "Dress5click"},
      {1, "hair3click"},
      {4, "Earrings1click"},
      {6, "bug2click"},
      {7, "Showflower3"}},
     "ToMenuLevel3"},
    {"Level4",
     "OperationLevel11",
     1,
     {{0, "Dress9click"}, {1, "hair4click"}, {5, "jewelry2click"}, {7, "Showflower2"}},
     "ToMenuLevel4"},
    {"Level6",
     "OperationLevel22",
     4,
     {{0, "Dress11click"}, {1, "hair6click"}, {2, "Showstock3"}, {3, "Sunglasses4click"}},
     "ToMenuLevel6"},
    {"Level7",
     "OperationLevel2",
     6,
     {{0, "Dress12click"}, {1, "hair1click"}, {4, "Earrings6click"}, {5, "jewelry6click"}},
     "ToMenuReplay"},
    {"Level8",
     "OperationLevel22",
     5,
     {{0, "Dress1click"}, {1, "hair5click"}, {6, "bug6click"}, {7, "Showflower1"}},
     "ToLevel9"},
};

// levelsUpTo(3) is {1, 2, 3} and 0 gives an empty list; a negative number would turn into a huge
// size.
std::vector<int> levelsUpTo(int last) {
    std::vector<int> levels(static_cast<std::size_t>(last));
    std::iota(levels.begin(), levels.end(), 1);
    return levels;
}

// One game runs through all the helpers, so each step starts from the progress the last one left.
// A failed ASSERT ends only the helper it is in and the test carries on, so the first failure in
// the log is the one to read.
class PlayThrough : public testing::Test {
  protected:
    // Back on the map after a level: the entry frame has run the progress rules.
    void expectMapOpens(int lastOpen) {
        ASSERT_EQ(game.engine().sceneName(), "Menu");
        game.closeAdvertIfShown();
        game.frames(kSettleFrames);
        // Compares the whole list, so a level opened too early fails just as one left locked does.
        // lastOpen is one past the level just finished: 2 after level 1.
        EXPECT_EQ(tappableLevels(game), levelsUpTo(lastOpen)) << "after " << lastLevel;
    }

    void enterLevel(int level) {
        // Set before the press, so that later map messages name this level even if an assertion
        // below returns early.
        lastLevel = level;
        ASSERT_TRUE(game.pressed("forsceen", "ToLevel" + std::to_string(level)));
        ASSERT_EQ(game.engine().sceneName(), "Level" + std::to_string(level));
        game.frames(kSettleFrames);
    }

    void playMakeup(int level, const std::string& end) {
        enterLevel(level);
        ASSERT_TRUE(game.pressed("OperationLevel1", "lips3click"));
        // The eye tab is opened and left without a pick; blush comes last because its button is
        // pressed next.
        for (const std::string tab : {"eye", "blush"}) {
            game.tapObject(*game.object("Makeup/Tabs/Tab_" + tab));
        }
        ASSERT_TRUE(game.pressed("OperationLevel1", "blush5click"));
        // Lips and blush alone do not bring up the done button; this has to be read before the
        // mascara tab is opened.
        EXPECT_FALSE(game.shown("OperationLevel1", "buttondone"));
        game.tapObject(*game.object("Makeup/Tabs/Tab_mascara"));
        ASSERT_TRUE(game.pressed("OperationLevel1", "mascara2click"));
        ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
        // The earlier picks must outlast the tab changes and the confirm.
        EXPECT_TRUE(game.shown("OperationLevel1", "lips3"));
        EXPECT_TRUE(game.shown("OperationLevel1", "blush5"));
        ASSERT_TRUE(game.pressed("Scenescripte", end));
    }

    void playDressup(const DressupPlay& play, int level) {
        enterLevel(level);
        const int strips = game.object("Dressing/Categories")->childCount();
        // Strips drive the loop and picks are searched for each one, so the picks may be listed in
        // any order.
        for (int strip = 0; strip < strips; ++strip) {
            for (const Pick& pick : play.picks) {
                if (pick.strip == strip) {
                    ASSERT_TRUE(game.pressed(play.mainClass, pick.op)) << play.scene;
                }
            }
            // Moves on between strips only: with n strips the button is pressed n - 1 times, and
            // buttondone must be showing after the last.
            if (strip + 1 < strips) {
                ASSERT_TRUE(game.pressed("showbuttonDone", "showdone"));
            }
        }
        ASSERT_TRUE(game.shown(play.mainClass, "buttondone"));
        ASSERT_TRUE(game.pressed("showcanave2", "SHowcanave22"));
        game.frames(1);
        expectWearing(play);
        ASSERT_TRUE(game.pressed("Scenescripte", play.end));
    }

    // Checks the same outfit twice in a run: in the level right after the confirm, and again on
    // its model in the finale.
    void expectWearing(const DressupPlay& play) {
        const std::string replay = "ActiveOLevel" + std::to_string(play.record);
        for (const Pick& pick : play.picks) {
            const std::string item = replayField(pick.op);
            EXPECT_TRUE(game.shown(replay, item)) << play.scene << " " << item;
            // The name up to its first digit plus "0" is the item worn before any pick:
            // "Sunglasses2" gives "Sunglasses0", which the pick must have hidden.
            const std::string bare = item.substr(0, item.find_first_of("0123456789")) + "0";
            EXPECT_FALSE(game.shown(replay, bare)) << play.scene << " " << bare;
        }
        // For an entry with no dress pick, the bare Dress0 has to be showing.
        EXPECT_TRUE(game.shown(replay, "Dress0") ||
                    std::any_of(play.picks.begin(), play.picks.end(),
                                [](const Pick& p) { return p.op.rfind("Dress", 0) == 0; }));
    }

    ShippedGame game;
    int lastLevel = 0;
};

TEST_F(PlayThrough, FromTheTitleToTheFinaleAndBack) {
    ASSERT_EQ(game.engine().sceneName(), "Title");
    ASSERT_TRUE(game.pressed("Scenescripte", "ToMain2"));
    game.frames(kSettleFrames);
    // Three presses reach cards 2, 3 and 4; afterwards the lookup for the same button finds
    // nothing.
    for (int card = 2; card <= 4; ++card) {
        ASSERT_TRUE(game.pressed("SelectionGame", "ChangeCar", 1));
        EXPECT_TRUE(game.object("Board/Cards/Card" + std::to_string(card))->activeSelf());
    }
    EXPECT_EQ(engine::boundButton(game.engine(), "SelectionGame", "ChangeCar", 1), nullptr)
        << "next is dimmed on the last card";
    ASSERT_TRUE(game.pressed("Scenescripte", "ToMenu"));
    game.frames(kSettleFrames);
    EXPECT_EQ(tappableLevels(game), std::vector<int>{});
    ASSERT_TRUE(game.pressed("startMenu", "STarMEnuu"));
    EXPECT_EQ(tappableLevels(game), std::vector<int>{1});

    playMakeup(1, "ToMenuLevel1");
    expectMapOpens(2);
    playDressup(kDressups[0], 2);
    expectMapOpens(3);
    playDressup(kDressups[1], 3);
    expectMapOpens(4);
    playDressup(kDressups[2], 4);
    expectMapOpens(5);
    playMakeup(5, "ToMenuLevel5");
    expectMapOpens(6);
    // Level 5 is make-up and has no entry, so from here the index is the level minus 3, where it
    // was minus 2 before.
    playDressup(kDressups[3], 6);
    expectMapOpens(7);
    playDressup(kDressups[4], 7);
    expectMapOpens(8);
    // This level ends with ToLevel9 and leads straight to the finale, so there is no map to check
    // in between.
    playDressup(kDressups[5], 8);

    // The finale: the six outfits, one model at a time.
    ASSERT_EQ(game.engine().sceneName(), "Level9");
    game.closeAdvertIfShown();
    game.frames(kSettleFrames);
    for (std::size_t model = 0; model < kDressups.size(); ++model) {
        SCOPED_TRACE("model " + std::to_string(model + 1));
        expectWearing(kDressups[model]);
        // Six models take five presses; the last one is checked without moving on.
        if (model + 1 < kDressups.size()) {
            ASSERT_TRUE(game.pressed("SelectionGame", "ChangeCar", 1));
            EXPECT_EQ(game.soundsPlayed().back(), "next");
            game.frames(1);
        }
    }
    ASSERT_TRUE(game.pressed("takesound", "Takeksound"));
    EXPECT_EQ(game.soundsPlayed().back(), "take");
    ASSERT_TRUE(game.pressed("Scenescripte", "ToMenu"));
    // The finale is not entered through enterLevel, so the number for the failure message is set
    // by hand.
    lastLevel = 9;
    expectMapOpens(8);
}

// The inner scope destroys the first game before the second is built, as two launches in one
// process would run.
TEST(Relaunch, StartsLockedAgain) {
    {
        ShippedGame first;
        first.enter("Menu");
        ASSERT_TRUE(first.pressed("startMenu", "STarMEnuu"));
        // Raising the flag directly opens all eight levels without playing them; the frame after
        // it lets the map take it up.
        setStaticFlag("OperationMenu", "replay", true);
        first.frames(1);
        EXPECT_EQ(tappableLevels(first), levelsUpTo(8));
    }
    ShippedGame again;
    // Read before Menu is entered, so the reset cannot be owed to loading that scene.
    EXPECT_EQ(staticNumber("OperationMenu", "trmenu"), 0);
    EXPECT_FALSE(staticFlag("OperationMenu", "replay"));
    again.enter("Menu");
    EXPECT_EQ(tappableLevels(again), std::vector<int>{});
}

} // namespace
} // namespace content_tests
