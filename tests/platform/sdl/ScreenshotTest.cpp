// Headless screenshots: a scene drawn with the software renderer on an offscreen surface and
// written to a PNG of the window's size.
#include "platform/core/Log.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/platform/ScratchFolder.h"

#include <SDL_image.h>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <vector>

namespace {

class ScreenshotTest : public testing::Test {
  protected:
    std::filesystem::path file(const std::string& name) const {
        return scratch.root() / (name + ".png");
    }
    testing_support::ScratchFolder scratch;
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

// The colours (0xRRGGBB) of one row of a PNG file.
std::vector<Uint32> rowOf(const std::filesystem::path& file, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << file << ": " << SDL_GetError();
        return {};
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    std::vector<Uint32> row;
    const auto* pixels = static_cast<const Uint32*>(s->pixels) + y * s->pitch / 4;
    for (int x = 0; x < s->w; ++x) {
        row.push_back(pixels[x] & 0xffffff);
    }
    SDL_FreeSurface(s);
    return row;
}

// A phone taller than 9:16 shows the scene above and below design space (a background drawn
// taller bleeds into those bars); a screen wider than 9:16 shows the backdrop going on at the
// sides (itself where it reaches, then mirrored copies) under a light veil, never dark bars.
TEST_F(ScreenshotTest, TallScreensShowTheSceneInTheBarsAndWideOnesTheBackdropAtTheSides) {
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

    // 800 x 640: design space is 360 wide from x 220; the backdrop (700 px wide from x 50)
    // reaches into the sides, and its mirrored copies go on to the window's edges.
    game.engine().viewport() = engine::Viewport::fit({800, 640});
    const auto wide = file("wide");
    ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), wide));
    // The square's blue, a little lighter under the veil.
    const auto veiledBlue = [](Uint32 c) {
        const int r = (c >> 16) & 0xff, g = (c >> 8) & 0xff, b = c & 0xff;
        return r > 0x30 && g > 0x60 && b > 0xd0 && b > g && g > r && r < 0x80;
    };
    for (const int x : {4, 120, 700, 795}) {
        const Uint32 side = pixelOf(wide, x, 320);
        EXPECT_NE(side, kBars) << x;
        EXPECT_TRUE(veiledBlue(side)) << x << ": " << std::hex << side;
    }
    EXPECT_EQ(pixelOf(wide, 230, 4), kSquareBlue) << "design space has no veil";

    // 1280 x 720 puts design space (405 px wide) at x 437.5: a backdrop as wide as design
    // space and its copies meet with no column of bars or stage colour at either seam.
    game.loadSceneText("Exact", testing_support::sceneJson(R"(
        {"name": "Backdrop", "size": [720, 1600], "sprite": "test/square"})"));
    game.engine().viewport() = engine::Viewport::fit({1280, 720});
    const auto landscape = file("landscape");
    ASSERT_TRUE(engine::saveOffscreenShot(game.engine(), landscape));
    constexpr Uint32 kStage = 0xfaf2f6;
    const std::vector<Uint32> row = rowOf(landscape, 40);
    ASSERT_EQ(row.size(), 1280u);
    for (std::size_t x = 0; x < row.size(); ++x) {
        ASSERT_NE(row[x], kBars) << x;
        ASSERT_NE(row[x], kStage) << x;
    }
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

// The bytes of a file, "" when it cannot be read.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary files of a write to `target` left beside it ("kept-7.png.tmp-7-0"). Only the
// target's own: other tests write their shots into the same folder at the same time.
std::vector<std::string> strayTemporaries(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp-";
    std::vector<std::string> stray;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            stray.push_back(entry.path().string());
        }
    }
    return stray;
}

TEST_F(ScreenshotTest, AShotThatCannotBeWrittenWholeLeavesTheFileThereAsItWas) {
    sdl_testing::OffscreenGame t;
    t.game.loadSceneText("One", testing_support::sceneJson(R"(
        {"name": "A", "size": [720, 1280], "sprite": "test/square"})"));
    t.renderer.draw(t.game.engine());
    const auto shot = file("kept");
    std::ofstream(shot, std::ios::binary) << "the good file already there";
    // Files may grow to 1 KiB only, as on a full disk: the write fails part way (EFBIG; the
    // signal that would end the process is ignored meanwhile).
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 1024;
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = t.canvas.savePng(shot);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    EXPECT_EQ(contents(shot), "the good file already there");
    ASSERT_EQ(t.game.errors().size(), 1u);
    EXPECT_NE(t.game.errors()[0].find("cannot write the screenshot " + shot.string()),
              std::string::npos)
        << t.game.errors()[0];
    EXPECT_TRUE(strayTemporaries(shot).empty());
}

TEST_F(ScreenshotTest, ATargetThatIsNoRegularFileIsRefused) {
    sdl_testing::OffscreenGame t;
    t.renderer.draw(t.game.engine());
    // A device (the full disk's stand-in) and a folder: neither is written to nor replaced.
    for (const std::filesystem::path& target :
         {std::filesystem::path("/dev/full"), std::filesystem::temp_directory_path()}) {
        engine::log::clear();
        EXPECT_FALSE(t.canvas.savePng(target)) << target;
        ASSERT_EQ(t.game.errors().size(), 1u) << target;
        EXPECT_NE(t.game.errors()[0].find(target.string() + ": not a regular file"),
                  std::string::npos)
            << t.game.errors()[0];
    }
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(ScreenshotTest, ScreenshotNamesInOneSecondNeverCollide) {
    const auto folder = scratch.root() / "names";
    std::filesystem::create_directories(folder);
    const std::time_t when = 1767052800; // any second will do
    std::vector<std::filesystem::path> names;
    for (int i = 0; i < 3; ++i) {
        names.push_back(engine::screenshotName(folder, when));
        std::ofstream(names.back()) << i;
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_EQ(names[1].filename().string(), names[0].stem().string() + "-2.png");
    // Writing over a name taken since it was chosen fails instead (F12 keeps what is there).
    sdl_testing::OffscreenGame t;
    t.renderer.draw(t.game.engine());
    EXPECT_FALSE(engine::savePng(t.canvas.renderer(), names[2], engine::ExistingFile::Keep));
    EXPECT_EQ(contents(names[2]), "2");
    std::filesystem::remove_all(folder);
}

} // namespace
