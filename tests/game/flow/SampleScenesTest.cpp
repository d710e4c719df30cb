// The shipped launch scene loads, runs headless and leads to the how-to scene by its button.
#include "game/audio/audiomanager.h"
#include "game/flow/OperationMain2.h"
#include "tests/support/game/ButtonPress.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestGame;

TEST(SampleScenes, LaunchSceneRunsAndItsPlayButtonLoadsMain2) {
    TestGame game(engine::AssetPaths::installed());
    game.loadScene("Title");
    game.frames(3);
    // operationMain and the settings panel's managerparametre both start the music.
    EXPECT_EQ(game.soundsPlayed(), (std::vector<std::string>{"music", "music"}));
    ASSERT_TRUE(testing_support::press(game, "Scenescripte", "ToMain2"));
    EXPECT_EQ(game.engine().sceneName(), "Main2");
    EXPECT_EQ(game.soundsPlayed(), (std::vector<std::string>{"music", "music", "click"}));
    game.frames(1);
    // Main2's entry script showed its transition and started the music again.
    auto* main2 = game.live<game::OperationMain2>();
    ASSERT_NE(main2, nullptr);
    ASSERT_NE(main2->transcationentree, nullptr);
    EXPECT_TRUE(main2->transcationentree->activeSelf());
    EXPECT_EQ(game.soundsPlayed().back(), "music");
}

} // namespace
