/*
 * Filters SDL events down to one pointer and converts their positions to output pixels before
 * passing them on. The finger held in finger_ decides who owns the pointer: while it is set, the
 * mouse and other fingers are turned away.
 */
#include "platform/sdl/PointerInput.h"

#include "platform/core/Pointer.h"

namespace engine {

namespace {

// Window units to pixels: x 360 in a window 720 wide with 1440 pixels of output becomes 720. A
// window size of zero leaves the coordinate unscaled.
Vec2 mousePoint(int x, int y, Vec2 output, Vec2 window) {
    const float sx = window.x > 0 ? output.x / window.x : 1;
    const float sy = window.y > 0 ? output.y / window.y : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

Vec2 touchPoint(const SDL_TouchFingerEvent& e, Vec2 output) {
    return {e.x * output.x, e.y * output.y};
}

} // namespace

bool PointerInput::handle(const SDL_Event& event, Pointer& pointer, Vec2 output, Vec2 window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT || finger_) {
            return false;
        }
        const Vec2 at = mousePoint(b.x, b.y, output, window);
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            pointer.press(at);
        } else {
            pointer.release(at);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) {
            return false;
        }
        pointer.move(mousePoint(event.motion.x, event.motion.y, output, window));
        return true;
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) {
            return false;
        }
        finger_ = event.tfinger.fingerId;
        pointer.press(touchPoint(event.tfinger, output));
        return true;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // An empty finger_ also compares unequal, so motion or lifting without an accepted press
        // is ignored.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != event.tfinger.fingerId) {
            return false;
        }
        if (event.type == SDL_FINGERUP) {
            // Frees the pointer for the next finger that goes down; one already resting on the
            // screen does not take over.
            finger_.reset();
            pointer.release(touchPoint(event.tfinger, output));
        } else {
            pointer.move(touchPoint(event.tfinger, output));
        }
        return true;
    default:
        return false;
    }
}

} // namespace engine
