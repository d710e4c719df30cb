// Mouse and touch into the primary pointer: the left button and the first finger, in the
// renderer's pixels; SDL's synthetic mouse-from-touch and touch-from-mouse events ignored.
#include "platform/sdl/PointerInput.h"

#include "platform/core/Pointer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// The position is in window units, not renderer pixels. A which of 0 stands for a real mouse;
// SDL_TOUCH_MOUSEID marks an event SDL made from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as shares of the window from 0 to 1. SDL_MOUSE_TOUCHID as the touch
// device marks a touch made from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class PointerInputTest : public testing::Test {
  protected:
    // A 360 x 640 window drawn at twice its size (a high-density screen).
    bool feed(const SDL_Event& e) { return input.handle(e, pointer, {720, 1280}, {360, 640}); }
    engine::PointerInput input;
    engine::Pointer pointer;
};

TEST_F(PointerInputTest, LeftMouseButtonIsThePointerInRendererPixels) {
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)));
    // A press is looked at only after beginFrame, which brings the events fed so far into the
    // frame.
    pointer.beginFrame();
    EXPECT_TRUE(pointer.wentDown());
    // The renderer has 720 pixels for 360 window units, so 100 becomes 200, and likewise 200
    // becomes 400.
    EXPECT_EQ(pointer.downPosition(), (Vec2{200, 400}));
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 110, 210)));
    pointer.beginFrame();
    EXPECT_TRUE(pointer.wentUp());
    EXPECT_EQ(pointer.upPosition(), (Vec2{220, 420}));
}

TEST_F(PointerInputTest, OtherMouseButtonsAreNotThePointer) {
    EXPECT_FALSE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT)));
    pointer.beginFrame();
    EXPECT_FALSE(pointer.wentDown());
}

TEST_F(PointerInputTest, FirstFingerIsThePointerAtItsShareOfTheWindow) {
    EXPECT_TRUE(feed(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f)));
    EXPECT_FALSE(feed(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f))) << "a second finger";
    pointer.beginFrame();
    // The shares are taken of the renderer's size: 0.25 of 720 is 180 and 0.5 of 1280 is 640.
    EXPECT_EQ(pointer.downPosition(), (Vec2{180, 640}));
    EXPECT_FALSE(feed(finger(SDL_FINGERUP, 8, 0.9f, 0.9f)));
    EXPECT_FALSE(feed(finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f)));
    // Finger 8 has moved and lifted by now; had its id not been compared, the press of finger 7
    // would have ended here.
    EXPECT_TRUE(pointer.isDown());
    EXPECT_TRUE(feed(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)));
    EXPECT_EQ(pointer.position(), (Vec2{360, 640}));
    EXPECT_TRUE(feed(finger(SDL_FINGERUP, 7, 0.5f, 0.75f)));
    pointer.beginFrame();
    EXPECT_TRUE(pointer.wentUp());
    EXPECT_EQ(pointer.upPosition(), (Vec2{360, 960}));
    // Now another finger may be the pointer.
    EXPECT_TRUE(feed(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)));
}

TEST_F(PointerInputTest, OneTapIsOnePressDespiteSdlsSyntheticEvents) {
    // SDL follows a touch with a mouse event of its own, and can make touches from the mouse.
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    EXPECT_FALSE(
        feed(mouseButton(SDL_MOUSEBUTTONDOWN, 180, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    feed(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
    EXPECT_FALSE(
        feed(mouseButton(SDL_MOUSEBUTTONUP, 180, 320, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    pointer.beginFrame();
    // Down and up both came before one beginFrame, so a tap shorter than a frame shows both, and
    // the last check confirms their order.
    EXPECT_TRUE(pointer.wentDown());
    EXPECT_TRUE(pointer.wentUp());
    EXPECT_FALSE(pointer.wentUpBeforeDown());

    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_FALSE(feed(finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)));
    pointer.beginFrame();
    // The mouse press at 10, 10 gives 20, 20; had the synthetic touch been taken, the position
    // would be 360, 640.
    EXPECT_EQ(pointer.downPosition(), (Vec2{20, 20}));
}

TEST_F(PointerInputTest, MouseIsIgnoredWhileAFingerHoldsThePointer) {
    feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // This is a real mouse, not a synthetic event, and it is refused only because the finger is
    // still down; otherwise its release would end the finger's press.
    EXPECT_FALSE(feed(mouseButton(SDL_MOUSEBUTTONUP, 0, 0)));
    EXPECT_TRUE(pointer.isDown());
}

} // namespace
