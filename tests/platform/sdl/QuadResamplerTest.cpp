// Scaled and turned quads resampled for the software renderer: the pixels SDL's own scaling and
// turning gives, from a texture kept while the quad keeps its shape.
#include "platform/sdl/QuadResampler.h"

#include "platform/core/WorkerPool.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using sdl_testing::OffscreenGame;

struct ShapeCase {
    const char* name;
    const char* object; // the JSON of the one object drawn
};

class ResampledShape : public testing::TestWithParam<ShapeCase> {};

// Mean difference of the red, green and blue channels over the stage, and at the centre.
struct Difference {
    double mean = 0;
    int centre = 0;
};

Difference differenceBetween(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    auto channels = [](Uint32 x, Uint32 y) {
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            d += std::abs(static_cast<int>((x >> shift) & 0xff) -
                          static_cast<int>((y >> shift) & 0xff));
        }
        return d;
    };
    Difference d;
    for (std::size_t i = 0; i < a.size(); ++i) {
        d.mean += channels(a[i], b[i]);
    }
    d.mean /= static_cast<double>(a.size()) * 3;
    d.centre = channels(a[a.size() / 2], b[b.size() / 2]);
    return d;
}

std::vector<Uint32> stagePixels(const OffscreenGame& t) {
    std::vector<Uint32> pixels;
    for (int y = 340; y < 940; y += 2) {
        for (int x = 60; x < 660; x += 2) {
            pixels.push_back(t.pixel(x, y));
        }
    }
    return pixels;
}

// The frame's quads as a plain SDL program draws them: the sprites' content (the part of its
// texture each quad names), turned about its pivot, scaled and modulated by SDL, on the bare
// stage. The quads are a copy: drawing the empty stage replaces what the renderer submitted.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void drawThePlainWay(OffscreenGame& t, std::vector<engine::DrawCall> quads) {
    t.game.loadSceneText("Empty", testing_support::sceneJson(""));
    t.renderer.draw(t.game.engine());
    for (const engine::DrawCall& c : quads) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
        SDL_SetTextureColorMod(c.texture, c.shade, c.shade, c.shade);
        SDL_RenderCopyExF(t.canvas.renderer(), c.texture, c.source.w > 0 ? &c.source : nullptr,
                          &c.rect, c.angle, &c.pivot, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(t.canvas.renderer());
}

TEST_P(ResampledShape, LooksAsSdlDrawsIt) {
    OffscreenGame t;
    ASSERT_TRUE(t.renderer.resampling()); // on by default with the software renderer
    t.game.loadSceneText("Shape", testing_support::sceneJson(GetParam().object));
    t.renderer.draw(t.game.engine());
    SDL_RenderFlush(t.canvas.renderer());
    const std::vector<Uint32> ours = stagePixels(t);
    drawThePlainWay(t, t.renderer.lastSubmitted());
    const std::vector<Uint32> sdl = stagePixels(t);
    // Edges may fall half a pixel apart (SDL truncates a quad's corner), the rest is the same.
    const Difference d = differenceBetween(ours, sdl);
    EXPECT_LT(d.mean, 1.5) << "mean channel difference";
    EXPECT_LE(d.centre, 6) << "difference at the centre";
}

INSTANTIATE_TEST_SUITE_P(
    Quads, ResampledShape,
    testing::Values(ShapeCase{"ScaledUp", R"({"name": "A", "size": [100, 100], "scale": 2.7,
                                  "sprite": "test/square"})"},
                    ShapeCase{"ScaledDown", R"({"name": "A", "size": [300, 300], "scale": 0.61,
                                    "sprite": "test/square"})"},
                    ShapeCase{"OtherAspect", R"({"name": "A", "size": [300, 120],
                                     "sprite": "test/square"})"},
                    ShapeCase{"Turned", R"({"name": "A", "size": [240, 240], "rotation": 17,
                                "sprite": "test/square"})"},
                    ShapeCase{"TurnedBackScaledHalfAlpha",
                              R"({"name": "A", "size": [240, 240], "rotation": -33, "scale": 1.3,
                      "alpha": 0.5, "sprite": "test/dot"})"},
                    ShapeCase{"Dimmed", R"({"name": "A", "size": [200, 200], "scale": 1.2,
                                "sprite": "test/dot", "button": {"interactable": false}})"},
                    ShapeCase{"PartlyOffStage",
                              R"({"name": "A", "position": [-330, 0], "size": [240, 240],
                                        "rotation": 8, "sprite": "test/square"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuadResampler, KeepsAQuadsTextureWhileItsShapeStays) {
    OffscreenGame t;
    t.game.loadSceneText("Keep", testing_support::sceneJson(
                                     R"({"name": "A", "size": [200, 200], "rotation": 5,
                                         "sprite": "test/square"})"));
    engine::WorkerPool pool(2);
    engine::QuadResampler resampler(t.canvas.renderer(), pool);
    const SDL_Rect stage{0, 0, 720, 1280};
    t.renderer.prepare(t.game.engine());
    std::vector<engine::DrawCall> frame = t.renderer.lastFrame();
    ASSERT_EQ(frame.size(), 1u);

    const std::vector<engine::DrawCall> first = resampler.resample(frame, stage);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].angle, 0);
    EXPECT_NE(first[0].texture, frame[0].texture);
    EXPECT_EQ(resampler.resampled(), 1u);

    // Moved by whole pixels: the same pixels one place over.
    frame[0].rect.x += 3;
    const std::vector<engine::DrawCall> moved = resampler.resample(frame, stage);
    EXPECT_EQ(resampler.resampled(), 1u);
    EXPECT_EQ(resampler.reused(), 1u);
    EXPECT_EQ(moved[0].texture, first[0].texture);
    EXPECT_EQ(moved[0].rect.x, first[0].rect.x + 3);

    // Turned a little further: resampled again.
    frame[0].angle += 0.5;
    resampler.resample(frame, stage);
    EXPECT_EQ(resampler.resampled(), 2u);

    // A frame without the quad lets its texture go.
    resampler.resample({}, stage);
    EXPECT_EQ(resampler.size(), 0u);
}

TEST(QuadResampler, LeavesSmallQuadsAndUnscaledOnesToSdl) {
    OffscreenGame t;
    t.game.loadSceneText("Small", testing_support::sceneJson(R"(
        {"name": "Small", "size": [40, 40], "rotation": 20, "sprite": "test/square"},
        {"name": "Plain", "position": [0, 200], "size": [100, 100], "sprite": "test/square"})"));
    engine::WorkerPool pool(0);
    engine::QuadResampler resampler(t.canvas.renderer(), pool);
    t.renderer.prepare(t.game.engine());
    const std::vector<engine::DrawCall>& frame = t.renderer.lastFrame();
    ASSERT_EQ(frame.size(), 2u);
    const std::vector<engine::DrawCall>& out = resampler.resample(frame, SDL_Rect{0, 0, 720, 1280});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].texture, frame[0].texture);
    EXPECT_EQ(out[1].texture, frame[1].texture);
    EXPECT_EQ(resampler.size(), 0u);
}

} // namespace
