#include "tests/support/ButtonPress.h"

#include "platform/core/Engine.h"
#include "platform/ui/ButtonInput.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace testing_support {

engine::SceneObject* boundButton(engine::Engine& engine, const std::string& className,
                                 const std::string& operation, std::optional<int> argument) {
    engine::SceneObject* top = nullptr;
    for (engine::SceneObject* o : engine.objectsInOrder()) {
        if (!o->button || !o->button->interactable || !o->activeInHierarchy()) {
            continue;
        }
        for (const auto& b : o->button->bindings) {
            if (b.className == className && b.operation == operation &&
                (!argument || b.argument == argument)) {
                top = o;
            }
        }
    }
    return top;
}

engine::Vec2 designCentre(const engine::SceneObject& object) {
    return object.worldPosition() + engine::kDesignSize * 0.5f;
}

bool press(TestGame& game, const std::string& className, const std::string& operation,
           std::optional<int> argument) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `" " + std::string&&`.
    std::string what = className + "." + operation;
    if (argument) {
        what += ' ';
        what += std::to_string(*argument);
    }
    engine::SceneObject* button = boundButton(game.engine(), className, operation, argument);
    if (!button) {
        ADD_FAILURE() << "no active, interactable button bound to " << what << " in scene \""
                      << game.engine().sceneName() << "\"";
        return false;
    }
    const engine::Vec2 centre = designCentre(*button);
    engine::SceneObject* onTop =
        engine::ButtonInput::buttonAt(game.engine(), game.runner().toWindow(centre));
    if (onTop != button) {
        ADD_FAILURE() << "the button " << button->path() << " bound to " << what
                      << " is covered by " << (onTop ? onTop->path() : std::string("nothing"));
        return false;
    }
    game.runner().tap(centre);
    return true;
}

} // namespace testing_support
