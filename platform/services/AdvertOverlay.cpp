#include "platform/services/AdvertOverlay.h"

#include "platform/core/Engine.h"

namespace engine::services {

void AdvertOverlay::show(Content content) {
    shown_ = true;
    content_ = std::move(content);
    pressed_ = Region::None; // the tap that asked for the show is not a tap on the advert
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
}

AdvertOverlay::Region AdvertOverlay::regionAt(Vec2 design) {
    if (kCloseButton.contains(design)) {
        return Region::Close; // drawn on top of the card
    }
    return kCard.contains(design) ? Region::Card : Region::None;
}

bool AdvertOverlay::holdsInput(const Engine& engine) const {
    return shown_ && &engine == engine_;
}

void AdvertOverlay::addQuads(const Engine& engine, std::vector<LayerQuad>& quads) const {
    if (!holdsInput(engine)) {
        return;
    }
    quads.push_back({cardSprite(), kCard.x, kCard.y, kCard.width, kCard.height, ""});
    quads.push_back({kCloseSprite, kCloseButton.x, kCloseButton.y, kCloseButton.width,
                     kCloseButton.height, "advert close button"});
}

void AdvertOverlay::takeInput(Engine& engine) {
    if (!holdsInput(engine)) {
        return;
    }
    Pointer& pointer = engine.pointer();
    if (engine.takeBackPress()) {
        // The back key (the phone's back button, Escape) closes the advert as its cross does.
        pointer.reset();
        pressed_ = Region::None;
        close();
        return;
    }
    if (pointer.wentDown()) {
        pressed_ = regionAt(windowToDesign(pointer.downPosition(), engine.viewport()));
    }
    const bool released = pointer.wentUp();
    const Region releasedOn = regionAt(windowToDesign(pointer.position(), engine.viewport()));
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
