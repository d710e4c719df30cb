// The game window on SDL's dummy video driver (the tests' driver): it refuses to play where
// nothing is shown, unless the run is bounded by a frame limit, and then it presents exactly
// that many frames of the scene and returns.
#include "platform/sdl/GameWindow.h"

#include "platform/core/ScriptRegistry.h"
#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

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
