/*
 * Builds the list of tap rectangles afresh from the engine's current state on each call. If a
 * layer holds the input, the scene's objects are not looked at; otherwise one walk over them
 * collects buttons and colliders, and an object with both can add two entries.
 */
#include "app/soak/TapTargets.h"

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/ui/BoundButtons.h"
#include "platform/ui/Button.h"

namespace app {

std::vector<TapTarget> tapTargets(engine::Engine& engine) {
    if (engine.layerHoldsInput()) {
        // Only the layer above the scene takes taps: its tap targets.
        std::vector<engine::LayerQuad> quads;
        for (const engine::SceneLayer* layer : engine.layers()) {
            layer->addQuads(engine, quads);
        }
        std::vector<TapTarget> targets;
        for (const engine::LayerQuad& q : quads) {
            if (!q.tapTarget.empty()) {
                // A quad is given by its corner and size: x 100 and width 40 make centre 120 and
                // half width 20.
                targets.push_back({{q.x + q.width / 2, q.y + q.height / 2},
                                   {q.width / 2, q.height / 2},
                                   q.tapTarget});
            }
        }
        return targets;
    }
    std::vector<TapTarget> targets;
    for (engine::SceneObject* o : engine.objectsInOrder()) {
        if (!o->activeInHierarchy()) {
            continue;
        }
        const float scale = o->worldScale();
        const engine::Button* button = o->part<engine::Button>();
        if (button && button->interactable && !button->bindings.empty()) {
            const engine::Vec2 centre = engine::designCentre(engine, *o);
            // Covered buttons are left out: a tap at their centre goes to the cover.
            if (engine::buttonAtDesign(engine, centre) == o) {
                targets.push_back({centre, o->transform.size * (scale / 2), o->path()});
            }
        }
        if (const engine::Collider2D* c = o->part<engine::Collider2D>()) {
            const engine::Vec2 centre =
                engine::worldToDesign(o->worldPosition() + c->offset * scale, engine.mainCamera());
            // Inside a circle: the square that it holds.
            const engine::Vec2 half = c->shape == engine::ColliderShape::Box
                                          ? c->size * (scale / 2)
                                          : engine::Vec2{c->radius, c->radius} * (scale * 0.7f);
            // A circle of radius 10 at scale 2 reaches 20 and gives a half side of 14; the
            // square's corner then lies about 19.8 from the centre, just inside.
            targets.push_back({centre, half, o->path()});
        }
    }
    return targets;
}

} // namespace app
