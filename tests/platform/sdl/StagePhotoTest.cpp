// The camera's photo of the stage: what it shows and leaves out compared with the frame the
// player sees, and its size for the windows of phones and desktops.
#include "platform/sdl/StagePhoto.h"

#include "platform/core/Engine.h"
#include "platform/ui/PhotoRequest.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The colour of a pixel of an RGB24 surface, as 0xRRGGBB.
Uint32 rgbAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
    return (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | p[2];
}

// A layer above the scene that covers all of it, as the advert does.
class CoveringLayer : public engine::SceneLayer {
  public:
    bool holdsInput(const engine::Engine&) const override { return false; }
    void takeInput(engine::Engine&) override {}
    void addQuads(const engine::Engine&, std::vector<engine::LayerQuad>& quads) const override {
        quads.push_back({"test/red", 0, 0, 720, 1280, ""});
    }
};

constexpr Uint32 kBlue = 0x3060d0;      // test/square's ground
constexpr Uint32 kCharacter = 0xd03070; // test/dot
constexpr Uint32 kRed = 0xff0000;       // test/red

class StagePhotoTest : public testing::Test {
  protected:
    void SetUp() override {
        // The room (a backdrop drawn taller than design space), the character, a button on a
        // panel of its own, and a flash over the character.
        t.game.loadSceneText("Stage", testing_support::sceneJson(R"(
            {"name": "Room", "size": [720, 2400], "sprite": "test/square"},
            {"name": "Character", "position": [0, 200], "size": [300, 300], "sprite": "test/dot"},
            {"name": "Photo", "position": [-250, -500], "size": [160, 160], "sprite": "test/red",
             "button": {},
             "children": [{"name": "Label", "position": [0, 150], "size": [120, 60],
                           "sprite": "test/red"}]},
            {"name": "Flash", "position": [0, 200], "size": [100, 100], "sprite": "test/red"})"));
        engine::forgetPhotoRequest();
    }

    sdl_testing::OffscreenGame t;
};

// Design point (x, y from the top-left) in a surface of design size.
TEST_F(StagePhotoTest, ShowsTheCharacterAndHerRoomWithoutButtonsLayersAndTheNamedObjects) {
    CoveringLayer advert;
    t.game.engine().addLayer(advert);
    // What the player sees: everything, the advert over it all.
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.pixel(360, 840), kRed) << "the advert covers the frame";
    t.game.engine().removeLayer(advert);
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.pixel(110, 140), kRed) << "the frame shows the button";
    ASSERT_EQ(t.pixel(110, 290), kRed) << "and what the button holds";
    ASSERT_EQ(t.pixel(360, 840), kRed) << "and the flash over the character";

    t.game.engine().addLayer(advert);
    const engine::SurfacePtr photo =
        engine::drawStagePhoto(t.game.engine(), engine::PhotoRequest{{"Flash"}});
    t.game.engine().removeLayer(advert);
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->w, 720);
    ASSERT_EQ(photo->h, 1280);
    EXPECT_EQ(rgbAt(photo.get(), 360, 840), kCharacter) << "the character, without the flash";
    EXPECT_EQ(rgbAt(photo.get(), 360, 740), kCharacter);
    EXPECT_EQ(rgbAt(photo.get(), 110, 140), kBlue) << "the room where the button was";
    EXPECT_EQ(rgbAt(photo.get(), 110, 290), kBlue) << "and where its child was";
    EXPECT_EQ(rgbAt(photo.get(), 10, 10), kBlue) << "no advert";
    EXPECT_EQ(t.game.engine().viewport().windowSize, (engine::Vec2{720, 1280}))
        << "the engine's own viewport is put back";
}

TEST_F(StagePhotoTest, ATallScreensPhotoHoldsTheBandsAtItsPixels) {
    t.game.engine().viewport() = engine::Viewport::fit({1080, 2400});
    const engine::SurfacePtr photo =
        engine::drawStagePhoto(t.game.engine(), engine::PhotoRequest{{"Flash"}});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->w, 1080);
    EXPECT_EQ(photo->h, 2400);
    EXPECT_EQ(rgbAt(photo.get(), 540, 4), kBlue) << "the room shows in the band above";
    EXPECT_EQ(rgbAt(photo.get(), 540, 2395), kBlue) << "and in the band below";
    // Design space starts 240 pixels down (2400 - 1280 * 1.5) / 2; the character's centre is
    // design (360, 840).
    EXPECT_EQ(rgbAt(photo.get(), 540, 240 + 840 * 3 / 2), kCharacter);
}

TEST(StagePhotoSize, IsDesignSpaceAtTheWindowsPixelsAndNeverSmaller) {
    struct Case {
        engine::Vec2 window;
        engine::Vec2 photo;
    };
    const Case cases[] = {
        {{720, 1280}, {720, 1280}},   // design size
        {{360, 640}, {720, 1280}},    // a small window: design size still
        {{450, 800}, {720, 1280}},    // the desktop's first window
        {{1920, 1080}, {720, 1280}},  // a landscape monitor: no side bars, design size
        {{1170, 2532}, {1170, 2532}}, // a 3x phone: its pixels, the bands included
        {{1080, 2400}, {1080, 2400}},
        {{1440, 2560}, {1440, 2560}}, // a 9:16 screen larger than design space
        {{400, 1600}, {720, 2880}},   // tall and small: design width, the bands in proportion
    };
    for (const Case& c : cases) {
        const engine::Vec2 size = engine::stagePhotoSize(engine::Viewport::fit(c.window));
        EXPECT_EQ(size, c.photo) << c.window.x << " x " << c.window.y;
    }
}

} // namespace

namespace {

// The window's own photo (drawn by the renderer that draws its frames) against what the
// window shows once the left-out objects are hidden: the same pixels, and no sprite drawn.
class WindowPhotoTest : public testing::TestWithParam<engine::Vec2> {};

TEST_P(WindowPhotoTest, IsTheFrameWithoutTheLeftOutObjectsFromTheFramesOwnSprites) {
    const engine::Vec2 size = GetParam();
    testing_support::TestEngine game(testing_support::emptyRegistry(),
                                     sdl_testing::sdlTestAssets());
    game.loadSceneText("Stage", testing_support::sceneJson(R"(
        {"name": "Room", "size": [720, 2400], "sprite": "test/square"},
        {"name": "Character", "position": [0, 200], "size": [300, 300], "sprite": "test/dot",
         "rotation": 12},
        {"name": "Photo", "position": [-250, -500], "size": [160, 160], "sprite": "test/red",
         "button": {}},
        {"name": "Flash", "position": [0, 200], "size": [100, 100], "sprite": "test/red"})"));
    engine::OffscreenCanvas canvas(static_cast<int>(size.x), static_cast<int>(size.y));
    ASSERT_TRUE(canvas.ok());
    engine::SpriteCache sprites(canvas.renderer(), game.engine().assets());
    engine::SceneRenderer frames(canvas.renderer(), sprites);
    game.engine().viewport() = engine::Viewport::fit(size);
    frames.draw(game.engine());
    ASSERT_EQ(engine::stagePhotoSize(game.engine().viewport()), size);

    // The advert is up as the photo is taken.
    CoveringLayer advert;
    game.engine().addLayer(advert);
    frames.draw(game.engine());
    const std::uint64_t rasterised = sprites.misses();
    const std::vector<engine::DrawCall> framesQuads = frames.lastFrame();
    const engine::SurfacePtr photo = engine::drawStagePhoto(
        game.engine(), engine::PhotoRequest{{"Flash"}}, canvas.renderer(), frames);
    game.engine().removeLayer(advert);
    ASSERT_TRUE(photo);
    EXPECT_EQ(sprites.misses(), rasterised) << "the photo takes the frame's sprites";
    ASSERT_EQ(frames.lastFrame().size(), framesQuads.size())
        << "the frames' own quads are left as they were";
    for (std::size_t i = 0; i < framesQuads.size(); ++i) {
        EXPECT_EQ(frames.lastFrame()[i].texture, framesQuads[i].texture) << "quad " << i;
    }

    // What the window shows without the button and the flash.
    game.engine().find("Photo")->setActive(false);
    game.engine().find("Flash")->setActive(false);
    frames.draw(game.engine());
    std::string error;
    const engine::SurfacePtr shown(engine::readTarget(canvas.renderer(), error));
    ASSERT_TRUE(shown) << error;
    ASSERT_EQ(photo->w, shown->w);
    ASSERT_EQ(photo->h, shown->h);
    int differing = 0;
    for (int y = 0; y < photo->h; ++y) {
        differing += std::memcmp(static_cast<const Uint8*>(photo->pixels) + y * photo->pitch,
                                 static_cast<const Uint8*>(shown->pixels) + y * shown->pitch,
                                 static_cast<std::size_t>(photo->w) * 3) != 0;
    }
    EXPECT_EQ(differing, 0) << "rows that differ from the frame";
    EXPECT_EQ(rgbAt(photo.get(), photo->w / 2, photo->h / 2 + static_cast<int>(200 * size.x / 720)),
              kCharacter);
}

INSTANTIATE_TEST_SUITE_P(DesignSizeAndATallPhone, WindowPhotoTest,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2400}));

// A window smaller than design space: its photo is at design size, so its sprites are drawn
// at that size for the first photo of the stage and kept for the next.
TEST(WindowPhotoOfASmallWindow, IsAtDesignSizeAndDrawsItsSpritesOnce) {
    testing_support::TestEngine game(testing_support::emptyRegistry(),
                                     sdl_testing::sdlTestAssets());
    game.loadSceneText("Stage", testing_support::sceneJson(R"(
        {"name": "Room", "size": [720, 1280], "sprite": "test/square"},
        {"name": "Character", "position": [0, 200], "size": [300, 300], "sprite": "test/dot"})"));
    engine::OffscreenCanvas canvas(360, 640);
    engine::SpriteCache sprites(canvas.renderer(), game.engine().assets());
    engine::SceneRenderer frames(canvas.renderer(), sprites);
    game.engine().viewport() = engine::Viewport::fit({360, 640});
    frames.draw(game.engine());

    const std::uint64_t before = sprites.misses();
    const engine::SurfacePtr first =
        engine::drawStagePhoto(game.engine(), {}, canvas.renderer(), frames);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->w, 720);
    EXPECT_EQ(first->h, 1280);
    EXPECT_EQ(sprites.misses(), before + 2) << "the room and the character at design size";
    EXPECT_EQ(rgbAt(first.get(), 360, 840), kCharacter);
    EXPECT_EQ(rgbAt(first.get(), 10, 10), kBlue);
    const engine::SurfacePtr second =
        engine::drawStagePhoto(game.engine(), {}, canvas.renderer(), frames);
    EXPECT_EQ(sprites.misses(), before + 2) << "the next photo finds them";
    EXPECT_EQ(frames.rasterScale(), 0.5f) << "the frames keep their own size";
}

} // namespace
