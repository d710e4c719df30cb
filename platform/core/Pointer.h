// The primary pointer (mouse, or the first touch): its button state and position in window
// pixels, with the presses and releases of the current frame latched at its start.
//
// A frame may see both a press and a release. Usually that is a quick tap (down, then up);
// when a held press ends and a new one begins between two frames it is the other way round,
// and wentUpBeforeDown() says so, so that the release is not taken for the new press's.
#pragma once

#include "platform/core/Math.h"

namespace engine {

class Pointer {
  public:
    // Back ends: the pointer went down at a window point.
    void press(Vec2 position);

    // Back ends: the pointer went up at a window point.
    void release(Vec2 position);

    // Back ends: the pointer moved.
    void move(Vec2 position) { position_ = position; }

    // Engine: latches the events since the last frame into this frame's state.
    void beginFrame();

    // True while the button is held.
    bool isDown() const { return down_; }

    // True in the frame in which the button went down.
    bool wentDown() const { return wentDown_; }

    // True in the frame in which the button went up.
    bool wentUp() const { return wentUp_; }

    // True when this frame's release ended an earlier press and the new press came after it.
    bool wentUpBeforeDown() const { return upBeforeDown_; }

    // Where the button went down in this frame (window pixels).
    Vec2 downPosition() const { return downPosition_; }

    // Where the button went up in this frame (window pixels).
    Vec2 upPosition() const { return upPosition_; }

    // The pointer position (window pixels).
    Vec2 position() const { return position_; }

    // Forgets everything (a new process).
    void reset() { *this = Pointer{}; }

  private:
    bool down_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool pendingDown_ = false;
    bool pendingUp_ = false;
    bool upBeforeDown_ = false;
    bool pendingUpBeforeDown_ = false;
    Vec2 position_;
    Vec2 downPosition_;
    Vec2 upPosition_;
    Vec2 pendingDownPosition_;
    Vec2 pendingUpPosition_;
};

} // namespace engine
