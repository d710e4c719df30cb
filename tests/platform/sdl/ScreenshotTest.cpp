// Headless screenshots: a scene drawn with the software renderer on an offscreen surface and
// written to a PNG of the window's size.
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

class ScreenshotTest : public testing::Test {
  protected:
    std::filesystem::path file(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() / "wardrobe-sdl-tests";
        std::filesystem::create_directories(dir);
        auto path = dir / (name + "-" + std::to_string(::getpid()) + ".png");
        written.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const auto& f : written) {
            std::filesystem::remove(f);
        }
    }
    std::vector<std::filesystem::path> written;
};

TEST_F(ScreenshotTest, OffscreenShotHasTheSizeOfTheEnginesWindow) {
    testing_support::TestEngine game(testing_support::emptyRegistry(),
                                     sdl_testing::sdlTestAssets());
    game.loadSceneText("One", testing_support::sceneJson(R"(
        {"name": "A", "size": [720, 1280], "sprite": "test/square"})"));
    game.engine().viewport() = engine::Viewport::fit({400, 300});
    const auto shot = file("window");
    ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), shot));
    const sdl_testing::Picture p = sdl_testing::readPng(shot);
    EXPECT_EQ(p.w, 400);
    EXPECT_EQ(p.h, 300);
    // The square's blue and yellow, and the letterbox bars at the sides.
    EXPECT_GE(p.colours.size(), 3u);
}

// The colour (0xRRGGBB) of one pixel of a PNG file.
Uint32 pixelOf(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file << ": " << SDL_GetError();
        return 0;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    const Uint32 value = static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff;
    SDL_FreeSurface(s);
    return value;
}

// A phone taller than 9:16 shows the scene above and below design space (a background drawn
// taller bleeds into those bars); a screen wider than 9:16 keeps its side bars.
TEST_F(ScreenshotTest, TallScreensShowTheSceneInTheBarsAndWideOnesKeepSideBars) {
    testing_support::TestEngine game(testing_support::emptyRegistry(),
                                     sdl_testing::sdlTestAssets());
    game.loadSceneText("Bleed", testing_support::sceneJson(R"(
        {"name": "Backdrop", "size": [1400, 1600], "sprite": "test/square"})"));
    constexpr Uint32 kSquareBlue = 0x3060d0;
    constexpr Uint32 kBars = 0x1c1626;

    // 360 x 800: design space is 360 x 640 from y 80; the backdrop reaches y 0 to 800.
    game.engine().viewport() = engine::Viewport::fit({360, 800});
    const auto tall = file("tall");
    ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), tall));
    EXPECT_EQ(pixelOf(tall, 4, 4), kSquareBlue) << "the top bar shows the scene";
    EXPECT_EQ(pixelOf(tall, 4, 795), kSquareBlue) << "the bottom bar shows the scene";

    // 800 x 640: design space is 360 wide from x 220; the sides stay bars.
    game.engine().viewport() = engine::Viewport::fit({800, 640});
    const auto wide = file("wide");
    ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), wide));
    EXPECT_EQ(pixelOf(wide, 4, 320), kBars);
    EXPECT_EQ(pixelOf(wide, 795, 320), kBars);
    EXPECT_EQ(pixelOf(wide, 230, 4), kSquareBlue);
}

TEST_F(ScreenshotTest, EmptySceneShotIsOneColour) {
    sdl_testing::OffscreenGame t;
    t.game.loadSceneText("Empty", testing_support::sceneJson(R"({"name": "Nothing"})"));
    t.renderer.draw(t.game.engine());
    const auto shot = file("empty");
    ASSERT_TRUE(t.canvas.savePng(shot));
    const sdl_testing::Picture p = sdl_testing::readPng(shot);
    EXPECT_EQ(p.w, 720);
    EXPECT_EQ(p.colours.size(), 1u);
}

TEST_F(ScreenshotTest, UnwritableFileIsAnErrorNotACrash) {
    sdl_testing::OffscreenGame t;
    t.game.loadSceneText("Empty", testing_support::sceneJson(R"({"name": "Nothing"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_FALSE(t.canvas.savePng("/nonexistent-folder/shot.png"));
    ASSERT_EQ(t.game.errors().size(), 1u);
    EXPECT_NE(t.game.errors()[0].find("/nonexistent-folder/shot.png"), std::string::npos);
}

} // namespace
