// The headless back end: runs frames without a window at a fixed frame time, and drives the
// pointer as a virtual finger in design space. Audio sources record what they are asked to do
// in the engine's trace.
#pragma once

#include "platform/core/Math.h"

namespace engine {

class Engine;

class HeadlessRunner {
  public:
    explicit HeadlessRunner(Engine& engine, float frameSeconds = 1.0f / 60.0f);

    // Runs n frames.
    void frames(int n);

    // Puts the finger down at a design-space point.
    void press(Vec2 design);

    // Lifts the finger at a design-space point.
    void release(Vec2 design);

    // Down, one frame, up at the same point, one frame: a tap.
    void tap(Vec2 design);

    // Down, n frames, up, one frame: a press held for a while.
    void hold(Vec2 design, int n);

    // The window point of a design-space point, through the letterbox.
    Vec2 toWindow(Vec2 design) const;

  private:
    Engine& engine_;
    float frameSeconds_;
};

} // namespace engine
