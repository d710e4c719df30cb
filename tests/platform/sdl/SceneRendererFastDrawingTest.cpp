// What the renderer does to draw less, each giving the pixels the plain way gives: opaque
// textures at full alpha copied without blending, the quads under an opaque quad that covers
// the whole stage left out (their sprites drawn behind it), and the sprites a frame lacks
// rasterised together, once each.
#include "platform/sdl/SpriteScheduler.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sdl_testing::OffscreenGame;

struct BlendCase {
    const char* name;
    const char* sprite;
    float alpha;
    SDL_BlendMode expected;
};

class BlendModeTest : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendModeTest, OnlyOpaqueTexturesAtFullAlphaSkipBlending) {
    OffscreenGame t;
    const BlendCase& c = GetParam();
    t.game.loadSceneText("One", testing_support::sceneJson(
                                    R"({"name": "A", "size": [100, 100], "sprite": "test/square",
                                        "alpha": )" +
                                    std::to_string(c.alpha) + "}"));
    t.game.object("A")->sprite = c.sprite; // a missing file only as a script could set it
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 1u);
    EXPECT_EQ(t.renderer.lastFrame()[0].blend, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, BlendModeTest,
    testing::Values(BlendCase{"OpaqueSvg", "test/square", 1, SDL_BLENDMODE_NONE},
                    BlendCase{"OpaqueSvgHalfAlpha", "test/square", 0.5f, SDL_BLENDMODE_BLEND},
                    BlendCase{"TransparentPixels", "test/dot", 1, SDL_BLENDMODE_BLEND},
                    BlendCase{"Placeholder", "test/nothing", 1, SDL_BLENDMODE_BLEND}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FastDrawing, OpaqueCopyGivesTheBlendedPixels) {
    // The same scene drawn twice, the second time with every quad blended: no pixel differs.
    // SDL scales the quads both times (resampling is tested in QuadResamplerTest.cpp).
    OffscreenGame t;
    t.renderer.setResampling(false);
    t.game.loadSceneText("Copy", testing_support::sceneJson(R"(
        {"name": "Back", "size": [300, 300], "sprite": "test/dot"},
        {"name": "Square", "position": [40, 30], "size": [200, 120], "sprite": "test/square"},
        {"name": "Wide", "position": [-50, 60], "size": [200, 100], "sprite": "test/wide"})"));
    t.renderer.draw(t.game.engine());
    auto sample = [&t] {
        std::vector<Uint32> pixels;
        for (int y = 440; y < 840; y += 7) {
            for (int x = 160; x < 560; x += 7) {
                pixels.push_back(t.pixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<Uint32> copied = sample();
    const std::vector<engine::DrawCall> quads = t.renderer.lastSubmitted();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].blend, SDL_BLENDMODE_NONE);
    // An empty scene leaves the bare stage; the same quads blended go on top of it.
    t.game.loadSceneText("Empty", testing_support::sceneJson(""));
    t.renderer.draw(t.game.engine());
    for (const engine::DrawCall& c : quads) {
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
        SDL_RenderCopyF(t.canvas.renderer(), c.texture, c.source.w > 0 ? &c.source : nullptr,
                        &c.rect);
    }
    SDL_RenderFlush(t.canvas.renderer());
    EXPECT_EQ(copied, sample());
}

struct CoverCase {
    const char* name;
    const char* cover; // the JSON of the object drawn between Under and Over
    std::size_t quads; // quads drawn
};

class CoverTest : public testing::TestWithParam<CoverCase> {};

TEST_P(CoverTest, QuadsUnderAnOpaqueStageCoverAreLeftOut) {
    OffscreenGame t;
    t.game.loadSceneText("Cover",
                         testing_support::sceneJson(
                             R"({"name": "Under", "size": [100, 100], "sprite": "test/dot"},
        {"name": "Under2", "size": [200, 200], "sprite": "test/wide"}, )" +
                             std::string(GetParam().cover) + R"(,
        {"name": "Over", "position": [200, 0], "size": [100, 100], "sprite": "test/dot"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.renderer.lastFrame().size(), GetParam().quads);
    // The top quad is always drawn last.
    ASSERT_FALSE(t.renderer.lastFrame().empty());
    EXPECT_FLOAT_EQ(t.renderer.lastFrame().back().rect.x, 360 + 200 - 50);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoverTest,
    testing::Values(
        CoverCase{"CoversTheStage",
                  R"({"name": "C", "size": [720, 1280], "sprite": "test/square"})", 2},
        CoverCase{"LargerThanTheStage",
                  R"({"name": "C", "size": [900, 1400], "sprite": "test/square"})", 2},
        CoverCase{"ShortOfTheStage",
                  R"({"name": "C", "size": [720, 1270], "sprite": "test/square"})", 4},
        CoverCase{"HalfTransparent",
                  R"({"name": "C", "size": [720, 1280], "alpha": 0.5, "sprite": "test/square"})",
                  4},
        CoverCase{"Turned",
                  R"({"name": "C", "size": [720, 1280], "rotation": 1, "sprite": "test/square"})",
                  4},
        CoverCase{"TransparentPixels",
                  R"({"name": "C", "size": [720, 1280], "sprite": "test/dot"})", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A scene whose first frame is covered: two sprites only under the cover, one over it.
std::string coveredScene(const char* coverSprite) {
    return testing_support::sceneJson(
        R"({"name": "Under", "size": [120, 120], "sprite": "test/dot"},
        {"name": "Under2", "size": [200, 200], "sprite": "test/wide"},
        {"name": "C", "size": [720, 1280], "sprite": ")" +
        std::string(coverSprite) + R"("},
        {"name": "Over", "position": [200, 0], "size": [100, 100], "sprite": "test/dot"})");
}

TEST(FastDrawing, SpritesUnderACoverAreDrawnBehindItAndWaitedForOnceShown) {
    OffscreenGame t;
    t.game.loadSceneText("Covered", coveredScene("test/square"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.renderer.lastFrame().size(), 2u);
    // The frame waited for the cover and what is over it only.
    EXPECT_EQ(t.sprites.size(), 2u);
    EXPECT_EQ(t.renderer.scheduler().drawingBehind(), 2u);
    // While the cover is up, the frames go on without them.
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.renderer.lastFrame().size(), 2u);
    // The frame the cover goes shows them: it waits for what is still being drawn.
    t.game.object("C")->setActive(false);
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 3u);
    for (const engine::DrawCall& c : t.renderer.lastFrame()) {
        EXPECT_NE(c.texture, nullptr);
    }
    EXPECT_EQ(t.renderer.scheduler().drawingBehind(), 0u);
    EXPECT_EQ(t.sprites.misses(), 4u) << "each sprite rasterised once";
    EXPECT_TRUE(t.game.errors().empty());
}

TEST(FastDrawing, ACoverWithClearPixelsHidesNothing) {
    // The cover's own sprite was not cached either: it turns out not to be opaque, so the
    // frame waits for everything, as it draws everything.
    OffscreenGame t;
    t.game.loadSceneText("Covered", coveredScene("test/dot"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.renderer.lastFrame().size(), 4u);
    EXPECT_EQ(t.renderer.scheduler().drawingBehind(), 0u);
    EXPECT_EQ(t.sprites.size(), 4u);
}

TEST(FastDrawing, ASpriteDrawnBehindIsNotDrawnAgain) {
    OffscreenGame t;
    t.game.loadSceneText("Covered", coveredScene("test/square"));
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.scheduler().drawingBehind(), 2u);
    // Asked for outside a frame, a sprite still being drawn behind is waited for.
    SDL_Texture* under = t.renderer.scheduler().get("test/wide", 200, 200);
    EXPECT_NE(under, nullptr);
    EXPECT_EQ(t.renderer.scheduler().drawingBehind(), 0u);
    EXPECT_EQ(t.sprites.misses(), 4u);
    t.game.object("C")->setActive(false);
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.misses(), 4u);
    EXPECT_EQ(t.renderer.lastFrame()[1].texture, under);
}

TEST(FastDrawing, CoverLeavesTheSameStageAsDrawingEverything) {
    OffscreenGame t;
    t.game.loadSceneText("Cover", testing_support::sceneJson(R"(
        {"name": "Under", "size": [300, 300], "sprite": "test/dot"},
        {"name": "C", "size": [720, 1280], "sprite": "test/square"},
        {"name": "Over", "position": [100, 100], "size": [100, 100], "sprite": "test/dot"})"));
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 2u);
    const Uint32 coverCentre = t.pixel(360, 640);
    const Uint32 dotCentre = t.pixel(460, 740);
    // The full-size square's centre is its yellow circle; the dot's is its own colour.
    EXPECT_EQ(coverCentre, 0xF0C020u);
    EXPECT_EQ(dotCentre, 0xD03070u);
}

TEST(FastDrawing, AFramesNewSpritesAreRasterisedOnceEach) {
    OffscreenGame t;
    std::string objects;
    for (int i = 0; i < 8; ++i) {
        const int side = 40 + i * 10;
        objects += (i ? ", " : "") + std::string(R"({"name": "S)") + std::to_string(i) +
                   R"(", "position": [)" + std::to_string(i * 30 - 120) + R"(, 0], "size": [)" +
                   std::to_string(side) + ", " + std::to_string(side) + R"(], "sprite": "test/)" +
                   (i % 2 ? "dot" : "square") + R"("})";
    }
    // A second object at the first one's size asks for the same texture.
    objects += R"(, {"name": "Again", "size": [40, 40], "sprite": "test/square"})";
    t.game.loadSceneText("Many", testing_support::sceneJson(objects));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.misses(), 8u);
    EXPECT_EQ(t.sprites.size(), 8u);
    ASSERT_EQ(t.renderer.lastFrame().size(), 9u);
    for (const engine::DrawCall& c : t.renderer.lastFrame()) {
        EXPECT_NE(c.texture, nullptr);
    }
    EXPECT_EQ(t.renderer.lastFrame()[0].texture, t.renderer.lastFrame()[8].texture);
    // The dot at 110 x 110, kept as its content.
    const engine::SpriteCache::Part* dot = t.sprites.partOf(t.renderer.lastFrame()[7].texture);
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->spriteW, 110);
    EXPECT_TRUE(t.game.errors().empty());

    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.sprites.misses(), 8u) << "nothing rasterised on a warm cache";
    // Lookups of the sprites being made count as misses only; each lookup after them is a hit.
    EXPECT_EQ(t.sprites.hits(), 9u);
}

} // namespace
