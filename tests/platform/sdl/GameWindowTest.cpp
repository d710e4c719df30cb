// The game window on SDL's dummy video driver (the tests' driver): it refuses to play where
// nothing is shown, unless the run is bounded by a frame limit, and then it presents exactly
// that many frames of the scene and returns.
#include "platform/sdl/GameWindow.h"

#include "tests/platform/sdl/SdlTestSupport.h"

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
    testing_support::TestGame t(sdl_testing::sdlTestAssets());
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

} // namespace
