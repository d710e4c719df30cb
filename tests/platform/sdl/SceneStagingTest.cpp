// The frame-slices raster policy (FrameSlicesPolicy) stages a scene change: while the load
// waits, the old scene runs on and each frame draws one more of the new scene's sprites (with a
// slice too short for a second one); the load goes only in the frame after the last one is drawn,
// and the new scene's first frame draws nothing. Scenes in tests/platform/sdl/assets/scenes:
// AheadNext shows test/square at 400 x 400 and test/dot at 200 x 200 (and hides test/wide).
#include "platform/sdl/SceneStaging.h"

#include "platform/sdl/RasterPolicy.h"
#include "platform/sdl/SpriteScheduler.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using sdl_testing::OffscreenGame;

struct StagedGame : OffscreenGame {
    // A slice of 0 ms: every frame draws exactly one sprite.
    engine::SpriteCache staged{canvas.renderer(), game.engine().assets()};
    engine::SceneRenderer slices{canvas.renderer(), staged,
                                 std::make_unique<engine::FrameSlicesPolicy>(0)};

    StagedGame() {
        game.loadSceneText("Here", testing_support::sceneJson(
                                       R"({"name": "Back", "size": [100, 100],
                                           "sprite": "test/wide"})"));
        game.engine().addSystem(slices);
        game.engine().stageLoadsWith([this](const std::string& scene) {
            return slices.scheduler().staged(game.engine(), scene);
        });
    }
    ~StagedGame() {
        game.engine().stageLoadsWith(nullptr);
        game.engine().removeSystem(slices);
    }
    StagedGame(const StagedGame&) = delete;
    StagedGame& operator=(const StagedGame&) = delete;
};

TEST(SceneStaging, ASceneChangeDrawsOneSpriteAFrameAndSwitchesOnceAllAreDrawn) {
    StagedGame t;
    t.game.frames(1);
    ASSERT_EQ(t.game.engine().sceneName(), "Here");
    const std::size_t before = t.staged.size(); // the old scene's
    const std::uint64_t missesBefore = t.staged.misses();

    t.game.engine().requestLoad("AheadNext");
    t.game.frames(1); // reads the scene's file
    EXPECT_EQ(t.game.engine().sceneName(), "Here");
    EXPECT_EQ(t.staged.size(), before);
    t.game.frames(1); // one sprite
    EXPECT_EQ(t.game.engine().sceneName(), "Here");
    EXPECT_EQ(t.staged.size(), before + 1);
    t.game.frames(1); // the other
    EXPECT_EQ(t.game.engine().sceneName(), "Here");
    EXPECT_EQ(t.staged.size(), before + 2);
    t.game.frames(1); // all drawn: the scene is shown, finding every sprite ready
    EXPECT_EQ(t.game.engine().sceneName(), "AheadNext");
    EXPECT_EQ(t.staged.misses(), missesBefore);
    for (const engine::DrawCall& call : t.slices.lastFrame()) {
        EXPECT_NE(call.texture, nullptr);
    }
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(SceneStaging, TheDesktopPolicyLetsALoadGoAtOnce) {
    OffscreenGame t;
    engine::SpriteCache sprites(t.canvas.renderer(), t.game.engine().assets());
    engine::SceneRenderer renderer(t.canvas.renderer(), sprites,
                                   std::make_unique<engine::WorkerThreadsPolicy>());
    EXPECT_TRUE(renderer.scheduler().staged(t.game.engine(), "AheadNext"));
    EXPECT_EQ(sprites.size(), 0u);
}

TEST(SceneStaging, ASceneWithoutSpritesOrFileIsStagedAtOnce) {
    OffscreenGame t;
    engine::SpriteCache sprites(t.canvas.renderer(), t.game.engine().assets());
    engine::SceneRenderer renderer(t.canvas.renderer(), sprites,
                                   std::make_unique<engine::FrameSlicesPolicy>(0));
    EXPECT_TRUE(renderer.scheduler().staged(t.game.engine(), "NoSuchScene"));
}

} // namespace
