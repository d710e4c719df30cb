// The shipped launch scene loads, runs headless and leads to the how-to scene by its button.
#include "game/audio/audiomanager.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestGame;

TEST(SampleScenes, LaunchSceneRunsAndItsPlayButtonLoadsMain2) {
    TestGame game(engine::AssetPaths::installed());
    game.loadScene("Title");
    game.frames(3);
    EXPECT_EQ(game.soundsPlayed(), std::vector<std::string>{"music"});
    // A tap on the Play button (at design point 360 + 0, 640 + 300).
    game.runner().tap({360, 940});
    EXPECT_EQ(game.engine().sceneName(), "Main2");
    EXPECT_EQ(game.soundsPlayed(), (std::vector<std::string>{"music", "click"}));
    game.frames(1);
    // Main2's entry script showed its transition and started the music again.
    EXPECT_TRUE(game.object("Transition")->activeSelf());
    EXPECT_EQ(game.soundsPlayed().back(), "music");
}

} // namespace
