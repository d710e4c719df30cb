// The two raster policies on one scene whose first frame is covered (a level's entry curtain):
// with workers the sprites under the cover are drawn behind it and the next scenes' ahead;
// on the main thread (the browser build's) the frame draws all it lacks and nothing is drawn
// ahead. And what is drawn behind when the cache is cleared is dropped, not kept at its old size.
#include "platform/sdl/SpriteScheduler.h"

#include "platform/sdl/RasterPolicy.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using sdl_testing::OffscreenGame;

// Two sprites only under the cover, one over it.
std::string coveredScene() {
    return testing_support::sceneJson(
        R"({"name": "Under", "size": [120, 120], "sprite": "test/dot"},
        {"name": "Under2", "size": [200, 200], "sprite": "test/wide"},
        {"name": "C", "size": [720, 1280], "sprite": "test/square"},
        {"name": "Over", "position": [200, 0], "size": [100, 100], "sprite": "test/dot"})");
}

struct PolicyCase {
    const char* name;
    std::function<std::unique_ptr<engine::RasterPolicy>()> policy;
    std::size_t cachedAfterFirstFrame;
    std::size_t drawnBehind;
    bool drawsAhead;
};

class RasterPolicyTest : public testing::TestWithParam<PolicyCase> {};

TEST_P(RasterPolicyTest, ACoveredFirstFrameAndDrawingAhead) {
    const PolicyCase& c = GetParam();
    OffscreenGame t;
    engine::SpriteCache sprites(t.canvas.renderer(), t.game.engine().assets());
    engine::SceneRenderer renderer(t.canvas.renderer(), sprites, c.policy());
    t.game.loadSceneText("Covered", coveredScene());
    renderer.draw(t.game.engine());
    EXPECT_EQ(renderer.lastFrame().size(), 2u); // the cover and what is over it
    EXPECT_EQ(sprites.size(), c.cachedAfterFirstFrame);
    EXPECT_EQ(renderer.scheduler().drawingBehind(), c.drawnBehind);
    renderer.setDrawingAhead(true);
    EXPECT_EQ(renderer.drawingAhead(), c.drawsAhead);

    // Once the cover goes, every sprite shows, each drawn once.
    t.game.object("C")->setActive(false);
    renderer.draw(t.game.engine());
    ASSERT_EQ(renderer.lastFrame().size(), 3u);
    for (const engine::DrawCall& call : renderer.lastFrame()) {
        EXPECT_NE(call.texture, nullptr);
    }
    EXPECT_EQ(renderer.scheduler().drawingBehind(), 0u);
    EXPECT_EQ(sprites.misses(), 4u);
    EXPECT_TRUE(t.game.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Policies, RasterPolicyTest,
    testing::Values(PolicyCase{"WorkerThreads",
                               [] { return std::make_unique<engine::WorkerThreadsPolicy>(); }, 2, 2,
                               true},
                    PolicyCase{"MainThread",
                               [] { return std::make_unique<engine::MainThreadPolicy>(); }, 4, 0,
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteScheduler, WhatIsDrawnBehindWhenTheCacheIsClearedIsDroppedNotKept) {
    OffscreenGame t;
    t.game.loadSceneText("Covered", coveredScene());
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.scheduler().drawingBehind(), 2u);
    const std::uint64_t misses = t.sprites.misses();
    // A render device reset drops every texture, at any moment: what is drawn behind goes at
    // once, not in the next frame, and is never kept.
    t.sprites.clear();
    EXPECT_EQ(t.renderer.scheduler().drawingBehind(), 0u);
    t.renderer.scheduler().finishDrawnBehind();
    EXPECT_EQ(t.sprites.size(), 0u);
    EXPECT_EQ(t.sprites.bytes(), 0u);
    EXPECT_EQ(t.sprites.misses(), misses);
    // The next frames draw what they show afresh.
    t.game.object("C")->setActive(false);
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 3u);
    for (const engine::DrawCall& call : t.renderer.lastFrame()) {
        EXPECT_NE(call.texture, nullptr);
    }
    EXPECT_EQ(t.sprites.size(), 3u);
}

} // namespace
