#include "platform/core/Pointer.h"

namespace engine {

void Pointer::press(Vec2 position) {
    pendingDown_ = true;
    pendingDownPosition_ = position;
    position_ = position;
    down_ = true;
}

void Pointer::release(Vec2 position) {
    pendingUp_ = true;
    position_ = position;
    down_ = false;
}

void Pointer::beginFrame() {
    wentDown_ = pendingDown_;
    wentUp_ = pendingUp_;
    downPosition_ = pendingDownPosition_;
    pendingDown_ = false;
    pendingUp_ = false;
}

} // namespace engine
