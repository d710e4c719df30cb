// Headless screenshots: the demo scene drawn with the software renderer on an offscreen
// surface and written to a PNG of design size that shows something.
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <set>

namespace {

// The distinct colours of a PNG file, sampled every 4 pixels, and its size.
struct Picture {
    int w = 0;
    int h = 0;
    std::set<Uint32> colours;
};

Picture readPng(const std::filesystem::path& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file << ": " << SDL_GetError();
        return p;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; y += 4) {
        for (int x = 0; x < s->w; x += 4) {
            p.colours.insert(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]);
        }
    }
    SDL_FreeSurface(s);
    return p;
}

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

TEST_F(ScreenshotTest, DemoSceneShotHasDesignSizeAndShowsTheScene) {
    sdl_testing::OffscreenGame t(engine::AssetPaths::installed());
    t.game.loadScene("Demo");
    t.game.frames(30);
    t.renderer.draw(t.game.engine());
    const auto shot = file("demo");
    ASSERT_TRUE(t.canvas.savePng(shot));
    const Picture p = readPng(shot);
    EXPECT_EQ(p.w, 720);
    EXPECT_EQ(p.h, 1280);
    EXPECT_GT(p.colours.size(), 200u) << "gradients and sprites give many colours";
    EXPECT_TRUE(t.game.errors().empty());
}

TEST_F(ScreenshotTest, OffscreenShotHasTheSizeOfTheEnginesWindow) {
    testing_support::TestGame game(sdl_testing::sdlTestAssets());
    game.loadSceneText("One", testing_support::sceneJson(R"(
        {"name": "A", "size": [720, 1280], "sprite": "test/square"})"));
    game.engine().viewport() = engine::Viewport::fit({400, 300});
    const auto shot = file("window");
    ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), shot));
    const Picture p = readPng(shot);
    EXPECT_EQ(p.w, 400);
    EXPECT_EQ(p.h, 300);
    // The square's blue and yellow, and the letterbox bars at the sides.
    EXPECT_GE(p.colours.size(), 3u);
}

TEST_F(ScreenshotTest, EmptySceneShotIsOneColour) {
    sdl_testing::OffscreenGame t;
    t.game.loadSceneText("Empty", testing_support::sceneJson(R"({"name": "Nothing"})"));
    t.renderer.draw(t.game.engine());
    const auto shot = file("empty");
    ASSERT_TRUE(t.canvas.savePng(shot));
    const Picture p = readPng(shot);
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
