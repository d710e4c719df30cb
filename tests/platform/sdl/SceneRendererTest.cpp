// Drawing in scene order: parents before children, later siblings on top, hidden subtrees left
// out; world position, size times world scale, rotation and alpha down the tree; the letterbox
// and the camera; dimmed non-interactable buttons and the press feedback of a held button.
#include "platform/core/Engine.h"
#include "platform/sdl/SpriteScheduler.h"
#include "platform/services/AdvertOverlay.h"
#include "platform/services/OfflineAdNetwork.h"
#include "platform/services/Services.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>

namespace {

using sdl_testing::OffscreenGame;

class SceneRendererTest : public testing::Test {
  protected:
    // The sprite name drawn by a call, found by asking the cache for each candidate.
    std::string nameOf(const engine::DrawCall& call, int w, int h) {
        for (const char* name : {"test/square", "test/wide"}) {
            if (t.renderer.scheduler().get(name, w, h) == call.texture) {
                return name;
            }
        }
        return "?";
    }
    OffscreenGame t;
};

TEST_F(SceneRendererTest, DrawsInSceneOrderAndLeavesHiddenSubtreesOut) {
    t.game.loadSceneText("Order", testing_support::sceneJson(R"(
        {"name": "Back", "size": [10, 10], "sprite": "test/square", "children": [
          {"name": "Child", "size": [20, 20], "sprite": "test/square"},
          {"name": "Hidden", "active": false, "size": [30, 30], "sprite": "test/square", "children": [
            {"name": "UnderHidden", "size": [40, 40], "sprite": "test/square"}]},
          {"name": "NoSprite", "size": [50, 50], "children": [
            {"name": "Grandchild", "size": [60, 60], "sprite": "test/square"}]}]},
        {"name": "Front", "size": [70, 70], "sprite": "test/square"})"));
    t.renderer.draw(t.game.engine());
    std::vector<float> widths;
    for (const auto& call : t.renderer.lastFrame()) {
        widths.push_back(call.rect.w);
    }
    EXPECT_EQ(widths, (std::vector<float>{10, 20, 60, 70}));
}

TEST_F(SceneRendererTest, PlacesObjectsByWorldTransformThroughTheLetterbox) {
    t.game.loadSceneText("Place", testing_support::sceneJson(R"(
        {"name": "Parent", "position": [100, 50], "scale": 2, "rotation": 10, "alpha": 0.5,
         "children": [
          {"name": "Child", "position": [20, -40], "size": [100, 50], "scale": 0.5,
           "rotation": 5, "alpha": 0.5, "sprite": "test/wide"}]})"));
    // A wide window: scale 0.5, design space starts 180 pixels from the left.
    t.game.engine().viewport() = engine::Viewport::fit({720, 640});
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 1u);
    const engine::DrawCall& c = t.renderer.lastFrame()[0];
    // World (100 + 2 * 20, 50 - 2 * 40) = (140, -30) is design (500, 610), window
    // (180 + 250, 305); size 100 x 50 at world scale 1.
    EXPECT_FLOAT_EQ(c.rect.x + c.rect.w / 2, 430);
    EXPECT_FLOAT_EQ(c.rect.y + c.rect.h / 2, 305);
    EXPECT_FLOAT_EQ(c.rect.w, 50);
    EXPECT_FLOAT_EQ(c.rect.h, 25);
    EXPECT_DOUBLE_EQ(c.angle, 15);
    EXPECT_EQ(c.alpha, 64); // 0.25 of 255
    // Rasterised at the size it is drawn in this window, whatever the animated scale.
    EXPECT_EQ(nameOf(c, 50, 25), "test/wide");
}

// The sides of a wide window show the backdrop of the scene being drawn: a new scene's
// backdrop replaces the last one's there at once, and after a render reset drops the sides'
// pictures they are made again.
TEST_F(SceneRendererTest, TheSidesFollowTheBackdropAndSurviveARenderReset) {
    // 720 x 640: design space is 360 wide from x 180; (40, 40) is in the left side, above the
    // square's yellow disc.
    t.game.engine().viewport() = engine::Viewport::fit({720, 640});
    const auto sideIs = [this](Uint32 r, Uint32 g, Uint32 b) {
        const Uint32 c = t.pixel(40, 40);
        // The backdrop's colour, lightened a little by the veil.
        const Uint32 cr = c >> 16, cg = (c >> 8) & 0xff, cb = c & 0xff;
        return cr >= r && cg >= g && cb >= b && cr < r + 70 && cg < g + 70 && cb < b + 70;
    };
    t.game.loadSceneText("Square", testing_support::sceneJson(R"(
        {"name": "Backdrop", "size": [720, 1280], "sprite": "test/square"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_TRUE(sideIs(0x30, 0x60, 0xd0)) << std::hex << t.pixel(40, 40);
    t.game.loadSceneText("Wide", testing_support::sceneJson(R"(
        {"name": "Backdrop", "size": [720, 1280], "sprite": "test/wide"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_TRUE(sideIs(0x20, 0xa0, 0x60)) << std::hex << t.pixel(40, 40);
    t.renderer.forgetRenderTargets();
    t.renderer.draw(t.game.engine());
    EXPECT_TRUE(sideIs(0x20, 0xa0, 0x60)) << std::hex << t.pixel(40, 40);
}

// A window of design space's shape or taller has no sides: the backdrop's two side pictures
// (each as large as the backdrop) are not made for it, and a window made narrow again lets
// them go.
TEST_F(SceneRendererTest, TheSidesArePicturedOnlyWhereAWindowHasThem) {
    t.game.loadSceneText("Square", testing_support::sceneJson(R"(
        {"name": "Backdrop", "size": [720, 1280], "sprite": "test/square"})"));
    for (const engine::Vec2 window : {engine::Vec2{720, 1280}, engine::Vec2{720, 1560}}) {
        t.game.engine().viewport() = engine::Viewport::fit(window);
        t.renderer.draw(t.game.engine());
        EXPECT_FALSE(t.renderer.holdsSidePictures()) << window.x << " x " << window.y;
    }
    t.game.engine().viewport() = engine::Viewport::fit({720, 640});
    t.renderer.draw(t.game.engine());
    EXPECT_TRUE(t.renderer.holdsSidePictures());
    t.game.engine().viewport() = engine::Viewport::fit({720, 1280});
    t.renderer.draw(t.game.engine());
    EXPECT_FALSE(t.renderer.holdsSidePictures());
}

TEST_F(SceneRendererTest, MainCameraMovesTheView) {
    t.game.loadSceneText("Cam", testing_support::sceneJson(R"(
        {"name": "Camera", "position": [200, 100], "camera": {"main": true}},
        {"name": "A", "position": [200, 100], "size": [10, 10], "sprite": "test/square"})"));
    t.renderer.draw(t.game.engine());
    const engine::DrawCall& c = t.renderer.lastFrame().at(0);
    EXPECT_FLOAT_EQ(c.rect.x + c.rect.w / 2, 360);
    EXPECT_FLOAT_EQ(c.rect.y + c.rect.h / 2, 640);
}

TEST_F(SceneRendererTest, NonInteractableButtonIsDimmedAndAHeldOneSmaller) {
    t.game.loadSceneText("Buttons", testing_support::sceneJson(R"(
        {"name": "Off", "position": [-200, 0], "size": [100, 100], "sprite": "test/square",
         "button": {"interactable": false}},
        {"name": "On", "position": [200, 0], "size": [100, 100], "sprite": "test/square",
         "button": {}})"));
    t.game.runner().press({560, 640});
    t.game.frames(1);
    t.renderer.draw(t.game.engine());
    ASSERT_EQ(t.renderer.lastFrame().size(), 2u);
    const engine::DrawCall& off = t.renderer.lastFrame()[0];
    const engine::DrawCall& on = t.renderer.lastFrame()[1];
    EXPECT_LT(off.shade, 255);
    EXPECT_LT(off.alpha, 255);
    EXPECT_FLOAT_EQ(off.rect.w, 100);
    EXPECT_EQ(on.shade, 255);
    EXPECT_FLOAT_EQ(on.rect.w, 100 * engine::SceneRenderer::kHeldScale);
    EXPECT_FLOAT_EQ(on.rect.x + on.rect.w / 2, 560) << "shrinks about its centre";
    EXPECT_EQ(on.texture, off.texture) << "the feedback does not rasterise again";

    t.game.runner().release({560, 640});
    t.game.frames(1);
    t.renderer.draw(t.game.engine());
    EXPECT_FLOAT_EQ(t.renderer.lastFrame()[1].rect.w, 100);
}

TEST_F(SceneRendererTest, TransparentAndEmptyObjectsDrawNothing) {
    t.game.loadSceneText("Nothing", testing_support::sceneJson(R"(
        {"name": "Clear", "size": [10, 10], "alpha": 0, "sprite": "test/square"},
        {"name": "Flat", "size": [0, 10], "sprite": "test/square"},
        {"name": "Shown", "size": [10, 10], "sprite": "test/square"})"));
    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.renderer.lastFrame().size(), 1u);
}

TEST_F(SceneRendererTest, AdvertOverlayCoversTheSceneWhileItIsUp) {
    t.game.loadSceneText("Under", testing_support::sceneJson(R"(
        {"name": "A", "size": [10, 10], "sprite": "test/square"})"));
    // A wide window: design space starts 180 pixels from the left, at scale 0.5.
    t.game.engine().viewport() = engine::Viewport::fit({720, 640});
    // The advert network puts its overlay above the scene of the engine it starts in.
    engine::services::offlineAdNetwork().initialize(t.game.engine(), {});
    engine::services::offlineAdNetwork().overlay().show({});
    t.renderer.draw(t.game.engine());
    engine::services::resetAdverts();
    ASSERT_EQ(t.renderer.lastFrame().size(), 3u);
    const engine::DrawCall& card = t.renderer.lastFrame()[1];
    const engine::DrawCall& close = t.renderer.lastFrame()[2];
    EXPECT_FLOAT_EQ(card.rect.x, 180);
    EXPECT_FLOAT_EQ(card.rect.y, 0);
    EXPECT_FLOAT_EQ(card.rect.w, 360);
    EXPECT_FLOAT_EQ(card.rect.h, 640);
    using engine::services::AdvertOverlay;
    EXPECT_FLOAT_EQ(close.rect.x, 180 + AdvertOverlay::kCloseButton.x / 2);
    EXPECT_FLOAT_EQ(close.rect.w, AdvertOverlay::kCloseButton.width / 2);

    t.renderer.draw(t.game.engine());
    EXPECT_EQ(t.renderer.lastFrame().size(), 1u) << "gone once the advert is down";
}

} // namespace
