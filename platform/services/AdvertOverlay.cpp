#include "platform/services/AdvertOverlay.h"

#include "platform/core/Engine.h"
#include "platform/ui/ButtonInput.h"

namespace engine::services {

namespace {
// The design-space point under a window point, through the letterbox.
Vec2 toDesign(const Viewport& viewport, Vec2 window) {
    return (window - viewport.offset) * (1.0f / viewport.scale);
}
} // namespace

void AdvertOverlay::show(Content content) {
    shown_ = true;
    content_ = std::move(content);
    pressed_ = Region::None; // the tap that asked for the show is not a tap on the advert
    ButtonInput::setInputCaptured(true);
}

void AdvertOverlay::close() {
    if (!shown_) {
        return;
    }
    auto closed = std::move(content_.closed);
    clear();
    if (closed) {
        closed();
    }
}

void AdvertOverlay::clear() {
    shown_ = false;
    content_ = {};
    pressed_ = Region::None;
    ButtonInput::setInputCaptured(false);
}

AdvertOverlay::Region AdvertOverlay::regionAt(Vec2 design) {
    if (kCloseButton.contains(design)) {
        return Region::Close; // drawn on top of the card
    }
    return kCard.contains(design) ? Region::Card : Region::None;
}

void AdvertOverlay::deliverInput(Engine& engine) {
    if (&engine != engine_ || !shown_) {
        return;
    }
    Pointer& pointer = engine.pointer();
    if (pointer.wentDown()) {
        pressed_ = regionAt(toDesign(engine.viewport(), pointer.downPosition()));
    }
    const bool released = pointer.wentUp();
    const Region releasedOn = regionAt(toDesign(engine.viewport(), pointer.position()));
    // Nothing under the advert may see this frame's press or release.
    pointer.reset();
    if (!released) {
        return;
    }
    const Region pressed = pressed_;
    pressed_ = Region::None;
    if (pressed != releasedOn) {
        return;
    }
    if (pressed == Region::Close) {
        close();
    } else if (pressed == Region::Card && content_.clicked) {
        auto clicked = content_.clicked; // copy: the handler may close the advert
        clicked();
    }
}

} // namespace engine::services
