// The letterbox and the camera: design space fitted into wide and tall windows, window points
// mapped to the world points under them and back, and taps through a letterboxed window.
#include "platform/core/Camera.h"

#include "platform/core/SceneObject.h"
#include "platform/core/ScriptRegistry.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

struct LetterboxCase {
    const char* name;
    Vec2 window;
    float scale;
    Vec2 offset;
};

class Letterbox : public testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, FitsDesignSpaceCentredInTheWindow) {
    const auto& c = GetParam();
    const engine::Viewport v = engine::Viewport::fit(c.window);
    EXPECT_FLOAT_EQ(v.scale, c.scale);
    EXPECT_FLOAT_EQ(v.offset.x, c.offset.x);
    EXPECT_FLOAT_EQ(v.offset.y, c.offset.y);

    // The corners and centre of design space land on the letterboxed rectangle.
    const engine::Camera camera;
    const Vec2 topLeft = camera.worldToScreen({-360, -640}, v);
    const Vec2 bottomRight = camera.worldToScreen({360, 640}, v);
    EXPECT_FLOAT_EQ(topLeft.x, c.offset.x);
    EXPECT_FLOAT_EQ(topLeft.y, c.offset.y);
    EXPECT_NEAR(bottomRight.x, c.window.x - c.offset.x, 1e-3);
    EXPECT_NEAR(bottomRight.y, c.window.y - c.offset.y, 1e-3);
    const Vec2 centre = camera.screenToWorld(c.window * 0.5f, v);
    EXPECT_NEAR(centre.x, 0, 1e-3);
    EXPECT_NEAR(centre.y, 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         testing::Values(LetterboxCase{"DesignSize", {720, 1280}, 1, {0, 0}},
                                         LetterboxCase{
                                             "WideDesktop", {1920, 1080}, 0.84375f, {656.25f, 0}},
                                         LetterboxCase{"TallPhone", {1080, 2400}, 1.5f, {0, 240}},
                                         LetterboxCase{"HalfSize", {360, 640}, 0.5f, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMapping, ScreenToWorldAndBackFollowTheCameraObject) {
    engine::SceneObject holder("Camera");
    holder.transform.position = {100, -50};
    engine::Camera camera;
    camera.owner = &holder;
    const engine::Viewport v = engine::Viewport::fit({1920, 1080});
    // The window centre shows the camera's position.
    const Vec2 centre = camera.screenToWorld({960, 540}, v);
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, -50, 1e-3);
    for (Vec2 world : {Vec2{0, 0}, Vec2{-300, 600}, Vec2{359, -639}}) {
        const Vec2 back = camera.screenToWorld(camera.worldToScreen(world, v), v);
        EXPECT_NEAR(back.x, world.x, 1e-3);
        EXPECT_NEAR(back.y, world.y, 1e-3);
    }
}

// Counts the clicks of the button bound to it.
class Tapped : public engine::Script {
  public:
    static inline int count = 0;
    void tap() { ++count; }
    static void describe(engine::ClassBuilder<Tapped>& c) { c.op("tap", &Tapped::tap); }
};

const engine::ScriptRegistry& tappedRegistry() {
    return testing_support::registryOf<Tapped>({"Tapped"});
}

TEST(CameraMapping, TapsInALetterboxedWindowHitTheButtonUnderThem) {
    Tapped::count = 0;
    testing_support::TestEngine game(tappedRegistry());
    game.loadSceneText("Boxed", testing_support::sceneJson(R"(
        {"name": "Camera", "camera": {"main": true}},
        {"name": "Logic", "scripts": [{"class": "Tapped"}]},
        {"name": "Corner", "position": [-310, 590], "size": [100, 100],
         "button": {"onClick": [{"target": "Logic", "class": "Tapped", "op": "tap"}]}})"));
    game.engine().viewport() = engine::Viewport::fit({1920, 1080});
    game.frames(1);
    auto tapWindow = [&](Vec2 window) {
        game.engine().pointer().press(window);
        game.frames(1);
        game.engine().pointer().release(window);
        game.frames(1);
    };
    // The button's centre, design (50, 1230), is at window (656.25 + 42.1875, 1037.8125).
    tapWindow({698.4375f, 1037.8125f});
    EXPECT_EQ(Tapped::count, 1);
    // The same spot of a 720 x 1280 window is in the left bar of this one.
    tapWindow({50, 1230});
    EXPECT_EQ(Tapped::count, 1) << "expected the tap in the bar to miss";
}

} // namespace
