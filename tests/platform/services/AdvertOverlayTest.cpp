// The full-screen advert overlay: while it is up it takes every tap (no button click, no
// pointer press for scripts under it), its close button closes it at once, a tap on the card
// is a click, and it stays up through a scene load.
#include "platform/services/AdvertOverlay.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/systems/StandardSystems.h"
#include "platform/ui/ButtonInput.h"
#include "tests/support/platform/CaseName.h"
#include "tests/support/platform/TestEngine.h"
#include "tests/support/platform/TestRegistry.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::services::AdvertOverlay;
using engine::services::DesignRect;

// The engine builds OverlayProbe from the scene text, so the tests count through these file-wide
// variables and not through an instance. They outlive each fixture, which is why SetUp sets both
// to zero.
int buttonClicks = 0;
int pressesSeen = 0;

// A button target that counts clicks, and a reader of the raw pointer (like a tap panel).
class OverlayProbe : public engine::Script {
  public:
    void update() override {
        // Reads the raw pointer each frame, whatever button it is over, so one ordinary tap on
        // Probe raises both counters.
        if (engine().pointer().wentDown()) {
            ++pressesSeen;
        }
    }
    void tap() { ++buttonClicks; }
    static void describe(engine::ClassBuilder<OverlayProbe>& c) { c.op("tap", &OverlayProbe::tap); }
};

const engine::ScriptRegistry& probeRegistry() {
    return testing_support::registryOf<OverlayProbe>({"OverlayProbe"});
}

// A full-screen button under the overlay, bound to OverlayProbe.tap.
const char* kSceneUnderTheAdvert = R"({"objects": [
    {"name": "Probe", "position": [0, 0], "size": [720, 1280], "scripts": [{"class": "OverlayProbe"}],
     "button": {"onClick": [{"target": "Probe", "class": "OverlayProbe", "op": "tap"}]}}]})";

// Puts the overlay over a scene whose one button fills the screen, so input that gets past the
// advert shows up in the global counters. The runner feeds pointer input and runs frames; the
// overlay answers through the two callbacks that show() installs.
class AdvertOverlayTest : public testing::Test {
  protected:
    void SetUp() override {
        buttonClicks = 0;
        pressesSeen = 0;
        engine::log::setEcho(false);
        build("Under");
        engine.addLayer(overlay);
        overlay.runIn(&engine);
        // Runs one frame before each test, so later frame numbers are above zero and a
        // closedInFrame of 0 can mean "not closed".
        runner.frames(1);
    }
    // Runs before the members are destroyed, so the overlay is cleared while the engine and the
    // counters its callbacks refer to still exist.
    void TearDown() override { overlay.clear(); }

    void build(const std::string& name) {
        testing_support::setSceneText(engine, name, kSceneUnderTheAdvert);
    }

    void show() {
        AdvertOverlay::Content content;
        content.clicked = [this] { ++clicked; };
        // Stores the frame number instead of a count, so a test can tell in which frame the close
        // happened.
        content.closed = [this] { closedInFrame = engine.frameCount(); };
        overlay.show(std::move(content));
    }

    engine::Engine engine{probeRegistry(), testing_support::fixtureAssets(),
                          engine::standardSystems()};
    // Holds on to the engine above, so it has to be declared after it.
    engine::HeadlessRunner runner{engine};
    AdvertOverlay overlay;
    int clicked = 0;
    std::uint64_t closedInFrame = 0;
};

TEST_F(AdvertOverlayTest, WithoutTheAdvertTheButtonTakesTaps) {
    // tap() runs the frames it needs itself, so results can be checked straight after it. This
    // case is the control: with no advert the same tap reaches both counters, which gives the
    // zeros in the other tests their meaning.
    runner.tap({100, 100});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(pressesSeen, 1);
}

TEST_F(AdvertOverlayTest, TapsAnywhereReachNothingUnderTheAdvert) {
    show();
    // The middle and two opposite corners of the 720 by 1280 scene, all clear of the close button,
    // so the advert must still be up afterwards.
    for (Vec2 p : {AdvertOverlay::kCard.centre(), Vec2{10, 10}, Vec2{700, 1270}}) {
        runner.tap(p);
    }
    // A long press is tried as well as taps, since the probe looks for a press in each of those
    // frames.
    runner.hold({20, 1200}, 5);
    EXPECT_EQ(buttonClicks, 0);
    EXPECT_EQ(pressesSeen, 0);
    EXPECT_TRUE(overlay.isShown());
    EXPECT_TRUE(engine.layerHoldsInput());
}

TEST_F(AdvertOverlayTest, CloseButtonClosesInTheFrameOfTheTap) {
    show();
    const Vec2 close = AdvertOverlay::kCloseButton.centre();
    // Press and release go into separate frames to show that the release is what closes the
    // advert.
    runner.press(close);
    runner.frames(1);
    EXPECT_TRUE(overlay.isShown()) << "a press alone does not close";
    runner.release(close);
    runner.frames(1);
    EXPECT_FALSE(overlay.isShown());
    // Equal only if the callback ran in the frame that handled the release; a close put off by one
    // frame would fail here.
    EXPECT_EQ(closedInFrame, engine.frameCount());
    EXPECT_FALSE(engine.layerHoldsInput());
    EXPECT_EQ(buttonClicks, 0) << "the closing tap is the advert's";
    runner.tap({100, 100});
    EXPECT_EQ(buttonClicks, 1) << "buttons work again after the close";
}

// The back key closes the advert as its cross does, in the next frame, and goes no further:
// the scene's back button under it is not pressed, and a press held on the card is forgotten.
TEST_F(AdvertOverlayTest, BackClosesTheAdvertAsItsCrossDoes) {
    testing_support::setSceneText(
        engine, "WithBack",
        R"({"objects": [{"name": "Probe", "position": [0, 0], "size": [720, 1280],
        "scripts": [{"class": "OverlayProbe"}],
        "button": {"back": true, "onClick": [{"target": "Probe", "class": "OverlayProbe", "op": "tap"}]}}]})");
    // The new scene needs a frame before its back button can be asked for.
    runner.frames(1);
    EXPECT_TRUE(engine::ButtonInput::takesBack(engine)) << "the scene's back button takes back";
    show();
    EXPECT_TRUE(engine::ButtonInput::takesBack(engine)) << "the advert takes back";
    // The pointer stays down here while back closes the advert, and is released only when Probe
    // lies bare under it. That release must not count as a click on either.
    runner.press(AdvertOverlay::kCard.centre());
    runner.frames(1);
    engine.pressBack();
    runner.frames(1);
    EXPECT_FALSE(overlay.isShown());
    EXPECT_EQ(closedInFrame, engine.frameCount());
    EXPECT_EQ(clicked, 0);
    runner.release(AdvertOverlay::kCard.centre());
    runner.frames(2);
    EXPECT_EQ(buttonClicks, 0) << "neither the back press nor the held press reach the scene";
    EXPECT_EQ(pressesSeen, 0);
    engine.pressBack();
    runner.frames(1);
    EXPECT_EQ(buttonClicks, 1) << "with the advert gone, back presses the scene's back button";
}

TEST_F(AdvertOverlayTest, CardTapIsAClickAndTheAdvertStaysUp) {
    show();
    runner.tap(AdvertOverlay::kCard.centre());
    EXPECT_EQ(clicked, 1);
    EXPECT_TRUE(overlay.isShown());
    EXPECT_EQ(closedInFrame, 0u);
}

// One drag: where the pointer goes down and where it comes up. The name labels the generated test.
struct DragCase {
    const char* name;
    Vec2 down;
    Vec2 up;
};

// GoogleTest finds this by the argument's type and prints the name in failure messages in place of
// raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlayDrag : public AdvertOverlayTest, public testing::WithParamInterface<DragCase> {};

// Down in one place and up in another is no tap at all.
TEST_P(OverlayDrag, DoesNothing) {
    show();
    runner.press(GetParam().down);
    // A frame between the two lets the overlay see the press before the release arrives.
    runner.frames(1);
    runner.release(GetParam().up);
    runner.frames(1);
    EXPECT_TRUE(overlay.isShown());
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(buttonClicks, 0);
}

// The first three cases start on one target and end on another, and neither target may react. The
// last is a full tap in one spot, but x = -20 lies left of the scene, so it belongs to neither the
// card nor the button.
INSTANTIATE_TEST_SUITE_P(
    Drags, OverlayDrag,
    testing::Values(DragCase{"card to close", AdvertOverlay::kCard.centre(),
                             AdvertOverlay::kCloseButton.centre()},
                    DragCase{"close to card", AdvertOverlay::kCloseButton.centre(),
                             AdvertOverlay::kCard.centre()},
                    DragCase{
                        "card corner to close", {10, 10}, AdvertOverlay::kCloseButton.centre()},
                    DragCase{"tap in the letterbox bar", {-20, 640}, {-20, 640}}),
    testing_support::caseNamedBy(&DragCase::name));

// The press lands on the scene's button and the release on the card that now covers it. A click
// needs both halves on the same target, so neither side counts one. pressesSeen is left unchecked
// because the script rightly saw the press.
TEST_F(AdvertOverlayTest, APressMadeBeforeTheShowIsNoClickOfTheAdvertOrTheButton) {
    const Vec2 card = AdvertOverlay::kCard.centre();
    runner.press(card);
    runner.frames(1);
    show();
    runner.release(card);
    runner.frames(1);
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(buttonClicks, 0);
}

TEST_F(AdvertOverlayTest, StaysUpThroughASceneLoadAndClosesThere) {
    show();
    // Replaces the scene while the advert is up. The overlay is a layer of the engine and not an
    // object of the scene, so it is not added again.
    build("Next");
    runner.frames(2);
    EXPECT_TRUE(overlay.isShown());
    runner.tap(AdvertOverlay::kCloseButton.centre());
    EXPECT_FALSE(overlay.isShown());
    // Any frame number will do: tap() runs frames itself, so the exact one is not pinned down
    // here.
    EXPECT_NE(closedInFrame, 0u);
    runner.tap({100, 100});
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(AdvertOverlayTest, TheAdvertCoversTheScreenWithTheCloseButtonInItsTopRightCorner) {
    const DesignRect& close = AdvertOverlay::kCloseButton;
    const DesignRect& card = AdvertOverlay::kCard;
    EXPECT_TRUE(card.contains({0, 0}));
    // The far corner must count as inside too, so that a tap at the very edge still lands on the
    // card.
    EXPECT_TRUE(card.contains({engine::kDesignSize.x, engine::kDesignSize.y}));
    EXPECT_TRUE(card.contains({close.x, close.y}));
    EXPECT_TRUE(card.contains({close.x + close.width, close.y + close.height}));
    // Starts in the right half and ends in the top quarter, with y growing downwards. On a card of
    // 720 by 1280 that means x above 360 and a lower edge above 320.
    EXPECT_GT(close.x, card.width / 2);
    EXPECT_LT(close.y + close.height, card.height / 4);
}

} // namespace
