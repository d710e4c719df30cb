/*
 * Finds a button by its binding or by a design point, and turns an object into such a point. The
 * point of a found button can go back into buttonAtDesign to see whether another button covers it.
 */
#include "platform/ui/BoundButtons.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonInput.h"

namespace engine {

SceneObject* boundButton(const Engine& engine, const std::string& className,
                         const std::string& operation, std::optional<int> argument) {
    SceneObject* top = nullptr;
    for (SceneObject* o : engine.objectsWith<Button>()) {
        const Button* button = o->part<Button>();
        if (!button->interactable || !o->activeInHierarchy()) {
            continue;
        }
        for (const auto& b : button->bindings) {
            // Without an argument any binding of the operation matches; with 1, a binding that has
            // no argument does not.
            if (b.className == className && b.operation == operation &&
                (!argument || b.argument == argument)) {
                top = o;
            }
        }
    }
    return top;
}

Vec2 designCentre(const Engine& engine, const SceneObject& object) {
    return worldToDesign(object.worldPosition(), engine.mainCamera());
}

SceneObject* buttonAtDesign(Engine& engine, Vec2 design) {
    // Goes through window pixels to share the hit test of real taps.
    return ButtonInput::buttonAt(engine, designToWindow(design, engine.viewport()));
}

} // namespace engine
