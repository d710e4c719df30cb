#include "app/soak/TapTargets.h"

#include "platform/core/Engine.h"
#include "platform/services/AdvertOverlay.h"
#include "platform/services/Services.h"
#include "platform/ui/ButtonInput.h"

namespace app {

engine::Vec2 designPoint(engine::Engine& engine, engine::Vec2 world) {
    const engine::Viewport& viewport = engine.viewport();
    const engine::Camera* camera = engine.mainCamera();
    const engine::Vec2 window =
        (camera ? *camera : engine::Camera{}).worldToScreen(world, viewport);
    return (window - viewport.offset) * (1.0f / viewport.scale);
}

namespace {

engine::Vec2 toWindow(const engine::Engine& engine, engine::Vec2 design) {
    return design * engine.viewport().scale + engine.viewport().offset;
}

} // namespace

std::vector<TapTarget> tapTargets(engine::Engine& engine) {
    using engine::services::AdvertOverlay;
    if (engine::services::advertOverlay().isShown()) {
        const auto& close = AdvertOverlay::kCloseButton;
        return {{{close.x + close.width / 2, close.y + close.height / 2},
                 {close.width / 2, close.height / 2},
                 "advert close button"}};
    }
    std::vector<TapTarget> targets;
    for (engine::SceneObject* o : engine.objectsInOrder()) {
        if (!o->activeInHierarchy()) {
            continue;
        }
        const float scale = o->worldScale();
        if (o->button && o->button->interactable && !o->button->bindings.empty()) {
            const engine::Vec2 centre = designPoint(engine, o->worldPosition());
            // Covered buttons are left out: a tap at their centre goes to the cover.
            if (engine::ButtonInput::buttonAt(engine, toWindow(engine, centre)) == o) {
                targets.push_back({centre, o->transform.size * (scale / 2), o->path()});
            }
        }
        if (const engine::Collider2D* c = o->collider.get()) {
            const engine::Vec2 centre = designPoint(engine, o->worldPosition() + c->offset * scale);
            // Inside a circle: the square that it holds.
            const engine::Vec2 half = c->shape == engine::ColliderShape::Box
                                          ? c->size * (scale / 2)
                                          : engine::Vec2{c->radius, c->radius} * (scale * 0.7f);
            targets.push_back({centre, half, o->path()});
        }
    }
    return targets;
}

} // namespace app
