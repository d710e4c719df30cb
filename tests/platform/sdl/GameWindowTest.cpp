// The game window on SDL's dummy video driver (the tests' driver): it refuses to play where
// nothing is shown, unless the run is bounded by a frame limit, and then it presents exactly
// that many frames of the scene and returns.
#include "platform/sdl/GameWindow.h"

#include "platform/core/ScriptRegistry.h"
#include "platform/ui/PhotoRequest.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/platform/ScratchFolder.h"
#include "tests/support/platform/TestRegistry.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

const char* const kStarScene = R"({"objects": [
    {"name": "Camera", "camera": {"main": true}},
    {"name": "Square", "sprite": "test/square", "size": [100, 100]}]})";

TEST(GameWindowTest, RefusesAnInvisibleWindowWithoutAFrameLimit) {
    std::string whyNot;
    auto window = engine::GameWindow::open("Wardrobe", whyNot);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(whyNot.find("\"dummy\" shows nothing"), std::string::npos) << whyNot;
}

TEST(GameWindowTest, BoundedRunPresentsExactlyItsFramesInTheAskedSize) {
    testing_support::TestEngine t(testing_support::emptyRegistry(), sdl_testing::sdlTestAssets());
    t.loadSceneText("Star", kStarScene);
    std::string whyNot;
    auto window = sdl_testing::boundedWindow(whyNot);
    ASSERT_NE(window, nullptr) << whyNot;
    EXPECT_EQ(window->rendererName(), "software");
    window->run(t.engine(), {}, 3);
    EXPECT_EQ(t.engine().frameCount(), 3u);
    // The letterbox followed the window: design space at half size.
    EXPECT_FLOAT_EQ(t.engine().viewport().windowSize.x, 360);
    EXPECT_FLOAT_EQ(t.engine().viewport().scale, 0.5f);
}

// The back key of a desktop or a phone, as SDL delivers it.
void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

std::unique_ptr<engine::GameWindow> smallWindow() {
    std::string whyNot;
    engine::WindowOptions options;
    options.width = 360;
    options.height = 640;
    options.invisibleAllowed = true;
    auto window = engine::GameWindow::open("Wardrobe", whyNot, options);
    EXPECT_NE(window, nullptr) << whyNot;
    return window;
}

// Hides one panel and shows the other.
class PanelSwap : public engine::Script {
  public:
    engine::SceneObject* shown = nullptr;
    engine::SceneObject* hidden = nullptr;
    void swap() {
        shown->setActive(false);
        hidden->setActive(true);
    }
    static void describe(engine::ClassBuilder<PanelSwap>& c) {
        c.field("shown", &PanelSwap::shown)
            .field("hidden", &PanelSwap::hidden)
            .op("swap", &PanelSwap::swap);
    }
};

const engine::ScriptRegistry& swapRegistry() {
    return testing_support::registryOf<PanelSwap>({"PanelSwap"});
}

// Escape and the phone's back button press the scene's back button (here it swaps two panels).
TEST(GameWindowTest, TheBackKeysPressTheScenesBackButton) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        testing_support::TestEngine t(swapRegistry(), sdl_testing::sdlTestAssets());
        t.loadSceneText("Back", R"({"objects": [
            {"name": "Camera", "camera": {"main": true}},
            {"name": "Logic", "scripts": [{"class": "PanelSwap",
              "fields": {"shown": "A", "hidden": "B"}}]},
            {"name": "A"}, {"name": "B", "active": false},
            {"name": "Home", "size": [80, 80], "sprite": "test/square", "button": {"back": true,
              "onClick": [{"target": "Logic", "class": "PanelSwap", "op": "swap"}]}}]})");
        auto window = smallWindow();
        ASSERT_NE(window, nullptr);
        pushKey(key);
        window->run(t.engine(), {}, 3);
        EXPECT_EQ(t.engine().frameCount(), 3u);
        EXPECT_FALSE(t.object("A")->activeSelf()) << SDL_GetKeyName(key);
        EXPECT_TRUE(t.object("B")->activeSelf()) << SDL_GetKeyName(key);
    }
}

// Where the scene has no back button, the phone's back button leaves the game, as it leaves any
// app; Escape does nothing.
TEST(GameWindowTest, WithoutABackButtonThePhonesBackLeavesAndEscapeDoesNothing) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        testing_support::TestEngine t(testing_support::emptyRegistry(),
                                      sdl_testing::sdlTestAssets());
        t.loadSceneText("Star", kStarScene);
        auto window = smallWindow();
        ASSERT_NE(window, nullptr);
        pushKey(key);
        window->run(t.engine(), {}, 5);
        EXPECT_EQ(t.engine().frameCount(), key == SDLK_AC_BACK ? 0u : 5u) << SDL_GetKeyName(key);
    }
}

} // namespace

namespace {

// Sets an environment variable for a test's time (unset: null), putting it back after.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvironmentVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The camera's request is answered by the window after the frame: a photo of the window's
// scene in the pictures folder (HOME points at a scratch folder here), at design size for this
// small window, and the "saved" card drawn over the next frames.
TEST(GameWindowTest, APhotoAskedForIsSavedIntoThePicturesFolder) {
    testing_support::ScratchFolder home;
    const EnvironmentVariable homeFolder("HOME", home.root().c_str());
    const EnvironmentVariable configFolder("XDG_CONFIG_HOME", nullptr);
    testing_support::TestEngine t(testing_support::emptyRegistry(), sdl_testing::sdlTestAssets());
    t.loadSceneText("Star", kStarScene);
    std::string whyNot;
    auto window = sdl_testing::boundedWindow(whyNot);
    ASSERT_NE(window, nullptr) << whyNot;
    engine::forgetPhotoRequest();
    engine::requestPhoto({});
    window->run(t.engine(), {}, 3);

    const auto folder = home.root() / "Pictures/Wardrobe";
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        photos.push_back(entry.path());
    }
    ASSERT_EQ(photos.size(), 1u);
    const sdl_testing::Picture photo = sdl_testing::readPng(photos[0]);
    EXPECT_EQ(photo.w, 720);
    EXPECT_EQ(photo.h, 1280);
    // The photo is encoded and written on a worker, and quitting waits for it: whether the card
    // came up within the three frames depends on the machine's load. When it did, the test art
    // has no card, so the one error says the "saved" card was asked for; nothing else may fail.
    ASSERT_LE(t.errors().size(), 1u);
    for (const std::string& error : t.errors()) {
        EXPECT_EQ(error.rfind("sprite \"ui/photo_saved\": no file", 0), 0u) << error;
    }
}

} // namespace
