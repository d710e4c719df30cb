// The shipped demo scene: music at start, the star button clicks and fires the star burst on
// every press, the dimmed button takes none, and its screenshot has design size and shows it.
#include "platform/core/Engine.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/sdl/SpriteScheduler.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/game/TestGame.h"
#include "tests/support/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Vec2 kStarButton{400, 1110}; // design space
constexpr engine::Vec2 kLockedButton{600, 1130};

class DemoSceneTest : public testing::Test {
  protected:
    void SetUp() override {
        t.game.loadScene("Demo");
        t.game.frames(1);
    }
    engine::ParticleEffect& burst() {
        return *t.game.object("Burst")->part<engine::ParticleEffect>();
    }
    sdl_testing::Offscreen<testing_support::TestGame> t{engine::AssetPaths::installed()};
};

TEST_F(DemoSceneTest, StarButtonClicksAndFiresTheBurstOnEveryPress) {
    EXPECT_EQ(t.game.soundsPlayed(), (std::vector<std::string>{"music"}));
    EXPECT_FALSE(t.game.object("Burst")->activeSelf());
    t.game.runner().tap(kStarButton);
    EXPECT_EQ(t.game.soundsPlayed(), (std::vector<std::string>{"music", "click"}));
    EXPECT_TRUE(t.game.object("Burst")->activeSelf());
    EXPECT_EQ(burst().playCount(), 1);
    t.game.frames(3);
    EXPECT_GT(burst().liveParticles().size(), 10u);
    // The stars are drawn, after everything else in the scene.
    t.renderer.draw(t.game.engine());
    const std::size_t quads = t.renderer.lastFrame().size();
    SDL_Texture* star = t.renderer.scheduler().get("fx/star", 46, 46);
    ASSERT_GT(quads, burst().liveParticles().size());
    EXPECT_EQ(t.renderer.lastFrame()[quads - 1].texture, star);
    EXPECT_EQ(t.renderer.lastFrame()[quads - burst().liveParticles().size()].texture, star);

    t.game.frames(60); // the stars have run out
    EXPECT_TRUE(burst().liveParticles().empty());
    t.game.runner().tap(kStarButton);
    EXPECT_EQ(burst().playCount(), 2);
    t.game.frames(1);
    EXPECT_FALSE(burst().liveParticles().empty());
    EXPECT_EQ(t.game.soundsPlayed(), (std::vector<std::string>{"music", "click", "click"}));
    EXPECT_TRUE(t.game.errors().empty());
}

TEST_F(DemoSceneTest, DimmedButtonTakesNoClick) {
    t.game.runner().tap(kLockedButton);
    EXPECT_EQ(t.game.soundsPlayed(), (std::vector<std::string>{"music"}));
    t.renderer.draw(t.game.engine());
    bool dimmedDrawn = false;
    for (const auto& call : t.renderer.lastFrame()) {
        dimmedDrawn = dimmedDrawn || call.shade == engine::SceneRenderer::kDimmedShade;
    }
    EXPECT_TRUE(dimmedDrawn);
}

TEST_F(DemoSceneTest, ShotHasDesignSizeAndShowsTheScene) {
    t.game.frames(29); // 30 frames in all, with the one of SetUp
    t.renderer.draw(t.game.engine());
    const testing_support::ScratchFolder folder;
    const auto shot = folder.root() / "demo.png";
    ASSERT_TRUE(t.canvas.savePng(shot));
    const sdl_testing::Picture p = sdl_testing::readPng(shot);
    EXPECT_EQ(p.w, 720);
    EXPECT_EQ(p.h, 1280);
    EXPECT_GT(p.colours.size(), 200u) << "gradients and sprites give many colours";
    EXPECT_TRUE(t.game.errors().empty());
}

} // namespace
