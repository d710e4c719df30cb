// A render-device reset drops the sprite textures and the next frame makes them again, drawn
// as before; a targets reset and other events keep them. The game window routes the event.
#include "platform/sdl/RenderReset.h"

#include "platform/core/Log.h"
#include "platform/sdl/GameWindow.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace {

using sdl_testing::OffscreenGame;

// The two entries differ in sprite and size, so each needs a texture of its own: one frame costs
// two cache misses.
const char* const kTwoSprites = R"(
    {"name": "Square", "position": [-200, 0], "size": [100, 100], "sprite": "test/square"},
    {"name": "Wide", "position": [150, 0], "size": [200, 100], "sprite": "test/wide"})";

SDL_Event event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Where each sprite is drawn, as 0xRRGGBB: the square's centre and the wide one's.
std::pair<Uint32, Uint32> drawnColours(OffscreenGame& t) {
    // Positions count from the middle of the 720 x 1280 stage: 360 - 200 = 160 and 360 + 150 =
    // 510, both at y 640.
    return {t.pixel(160, 640), t.pixel(510, 640)};
}

TEST(RenderReset, DeviceResetMakesEveryTextureAgainAndTheFrameLooksTheSame) {
    OffscreenGame t;
    t.game.loadSceneText("Two", testing_support::sceneJson(kTwoSprites));
    t.renderer.draw(t.game.engine());
    const auto before = drawnColours(t);
    ASSERT_EQ(t.sprites.size(), 2u);
    ASSERT_EQ(t.sprites.misses(), 2u);

    EXPECT_TRUE(engine::handleRenderReset(event(SDL_RENDER_DEVICE_RESET), t.sprites));
    EXPECT_EQ(t.sprites.size(), 0u);
    // Wipes the first frame's pixels; without this, the colour comparison below could pass on what
    // was left on the canvas.
    SDL_SetRenderDrawColor(t.canvas.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(t.canvas.renderer());
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.size(), 2u);
    // The miss count runs on across the reset: two from the first frame plus two from this one.
    EXPECT_EQ(t.sprites.misses(), 4u) << "both sprites rasterised again";
    EXPECT_EQ(drawnColours(t), before);
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(RenderReset, TargetsResetAndOtherEventsKeepTheTextures) {
    OffscreenGame t;
    t.game.loadSceneText("Two", testing_support::sceneJson(kTwoSprites));
    t.renderer.draw(t.game.engine());
    // True means the event was a render reset, not that textures were dropped: the size and miss
    // checks below show they stayed.
    EXPECT_TRUE(engine::handleRenderReset(event(SDL_RENDER_TARGETS_RESET), t.sprites));
    EXPECT_FALSE(engine::handleRenderReset(event(SDL_APP_DIDENTERFOREGROUND), t.sprites));
    EXPECT_FALSE(engine::handleRenderReset(event(SDL_KEYDOWN), t.sprites));
    EXPECT_EQ(t.sprites.size(), 2u);
    t.renderer.draw(t.game.engine());
    // Still the first frame's two misses, so the second draw found both textures in the cache.
    EXPECT_EQ(t.sprites.misses(), 2u);
}

TEST(RenderReset, TheGameWindowHandlesADeviceResetBetweenFrames) {
    testing_support::TestEngine t(testing_support::emptyRegistry(), sdl_testing::sdlTestAssets());
    t.loadSceneText("Two", testing_support::sceneJson(kTwoSprites));
    std::string whyNot;
    auto window = sdl_testing::boundedWindow(whyNot);
    ASSERT_NE(window, nullptr) << whyNot;
    SDL_Event reset = event(SDL_RENDER_DEVICE_RESET);
    // SDL copies the event into its queue, so it is already waiting when run starts; 1 means it
    // was queued, 0 that a filter dropped it.
    ASSERT_EQ(SDL_PushEvent(&reset), 1) << SDL_GetError();
    window->run(t.engine(), {}, 3);
    EXPECT_EQ(t.engine().frameCount(), 3u);
    int resets = 0;
    // The log line is the evidence that the window passed the event on, and exactly one match
    // shows it was handled once over the three frames.
    for (const auto& line : engine::log::lines()) {
        resets += line.text.starts_with("wardrobe: render device reset") ? 1 : 0;
    }
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(t.errors().empty());
}

} // namespace
