#include "platform/core/Pointer.h"

namespace engine {

void Pointer::press(Vec2 position) {
    // A release still waiting for the frame belongs to an earlier press.
    pendingUpBeforeDown_ = pendingUp_;
    pendingDown_ = true;
    pendingDownPosition_ = position;
    position_ = position;
    down_ = true;
}

void Pointer::release(Vec2 position) {
    if (pendingDown_) {
        // This ends the press of this frame: a tap (an earlier release, if any, is dropped).
        pendingUpBeforeDown_ = false;
    }
    pendingUp_ = true;
    pendingUpPosition_ = position;
    position_ = position;
    down_ = false;
}

void Pointer::beginFrame() {
    wentDown_ = pendingDown_;
    wentUp_ = pendingUp_;
    upBeforeDown_ = pendingDown_ && pendingUp_ && pendingUpBeforeDown_;
    downPosition_ = pendingDownPosition_;
    upPosition_ = pendingUpPosition_;
    pendingDown_ = false;
    pendingUp_ = false;
    pendingUpBeforeDown_ = false;
}

} // namespace engine
