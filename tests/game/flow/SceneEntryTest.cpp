// Leaving a scene and entering the next: the flags and the click happen in the scene being
// left, before any script of the new scene starts; the entry scripts' own order; a relaunch.
#include "game/audio/SoundPlayer.h"
#include "game/audio/audiomanager.h"
#include "game/flow/OperationMenu.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using game::OperationMenu;
using testing_support::sceneJson;
using testing_support::TestGame;

std::string leavingScene() {
    return sceneJson(
        R"({"name": "OldAudio", "scripts": [{"class": "audiomanager", "fields": {"sounds": [
                           {"name": "click", "clip": "click", "volume": 1, "pitch": 1, "loop": false, "mute": false}]}}]},
                        {"name": "Nav", "scripts": [{"class": "Scenescripte"}]})");
}

TEST(SceneEntry, ClickAndFlagsHappenInTheSceneBeingLeftThenEntryScriptsRunInTheirOrder) {
    TestGame game;
    game.loadSceneText("Level2", leavingScene());
    game.frames(1);
    game.engine().clearTrace();
    // Pretend the finale's button took the tap: the operation runs during frame input.
    game.engine().callOperation(*game.object("Nav"), "Scenescripte", "ToMenuLevel2", std::nullopt);
    game.engine().requestLoad("Arrival"); // the test's own arrival scene replaces "Menu"
    EXPECT_TRUE(OperationMenu::level2isok);
    EXPECT_EQ(OperationMenu::trmenu, 1);
    game.frames(2);
    EXPECT_EQ(game.engine().sceneName(), "Arrival");
    EXPECT_EQ(
        game.engine().trace(),
        (std::vector<std::string>{"audio play OldAudio#0 click",
                                  // opertationlevel9: music, then its transition
                                  "audio play NewAudio#0 music", "particle play Transition9",
                                  // OperationMain2: its transition, then music
                                  "particle play Transition2", "audio play NewAudio#0 music"}));
}

TEST(SceneEntry, ARelaunchStartsWithEveryFlagFalseAndTrmenuZero) {
    {
        TestGame first;
        OperationMenu::level3isok = true;
        OperationMenu::replay = true;
        OperationMenu::trmenu = 5;
        first.loadSceneText("Sounds",
                            testing_support::sceneJson(testing_support::registryObject()));
        first.frames(1);
        game::playSound(first.engine(), "click");
        ASSERT_FALSE(first.soundsPlayed().empty());
    }
    TestGame relaunched;
    for (int n = 1; n <= 7; ++n) {
        EXPECT_FALSE(OperationMenu::levelFlag(n)) << n;
    }
    EXPECT_FALSE(OperationMenu::replay);
    EXPECT_EQ(OperationMenu::trmenu, 0);
    EXPECT_TRUE(relaunched.soundsPlayed().empty());
}

TEST(SceneEntry, ReplayStaysTrueOverLaterLoads) {
    TestGame game;
    game.loadSceneText("Level7", leavingScene());
    game.engine().callOperation(*game.object("Nav"), "Scenescripte", "ToMenuReplay", std::nullopt);
    for (int i = 0; i < 3; ++i) {
        game.engine().requestLoad("Arrival");
        game.frames(1);
    }
    EXPECT_TRUE(OperationMenu::replay);
}

} // namespace
