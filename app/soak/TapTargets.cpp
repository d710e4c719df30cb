#include "app/soak/TapTargets.h"

#include "platform/core/Engine.h"
#include "platform/services/AdvertOverlay.h"
#include "platform/services/Services.h"
#include "platform/ui/BoundButtons.h"

namespace app {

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
            const engine::Vec2 centre = engine::designCentre(engine, *o);
            // Covered buttons are left out: a tap at their centre goes to the cover.
            if (engine::buttonAtDesign(engine, centre) == o) {
                targets.push_back({centre, o->transform.size * (scale / 2), o->path()});
            }
        }
        if (const engine::Collider2D* c = o->collider.get()) {
            const engine::Vec2 centre =
                engine::worldToDesign(o->worldPosition() + c->offset * scale, engine.mainCamera());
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
