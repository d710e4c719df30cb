// Turns SDL mouse and touch events into the engine's primary pointer, in the pixels the
// renderer draws in. The left mouse button and the first finger on the screen are the
// pointer; further fingers are ignored until the first one lifts. SDL's synthetic events (mouse
// events made from touches, touches made from the mouse) are ignored, so one tap is one press.
#pragma once

#include "platform/core/Math.h"

#include <SDL.h>
#include <optional>

namespace engine {

class Pointer;

class PointerInput {
  public:
    // Feeds one event into the pointer; true when it was a pointer event. `output` is the
    // renderer's size in pixels and `window` the window's size in its own units (they differ
    // on high-density screens); touch positions are fractions of the window.
    bool handle(const SDL_Event& event, Pointer& pointer, Vec2 output, Vec2 window);

  private:
    std::optional<SDL_FingerID> finger_; // the finger that is the pointer, while it is down
};

} // namespace engine
