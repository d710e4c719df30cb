#include "tests/support/game/ButtonPress.h"

#include "platform/core/Engine.h"
#include "platform/ui/BoundButtons.h"
#include "tests/support/game/TestGame.h"

#include <gtest/gtest.h>

namespace testing_support {

bool press(TestGame& game, const std::string& className, const std::string& operation,
           std::optional<int> argument) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on `" " + std::string&&`.
    std::string what = className + "." + operation;
    if (argument) {
        what += ' ';
        what += std::to_string(*argument);
    }
    engine::SceneObject* button =
        engine::boundButton(game.engine(), className, operation, argument);
    if (!button) {
        ADD_FAILURE() << "no active, interactable button bound to " << what << " in scene \""
                      << game.engine().sceneName() << "\"";
        return false;
    }
    const engine::Vec2 centre = engine::designCentre(game.engine(), *button);
    engine::SceneObject* onTop = engine::buttonAtDesign(game.engine(), centre);
    if (onTop != button) {
        ADD_FAILURE() << "the button " << button->path() << " bound to " << what
                      << " is covered by " << (onTop ? onTop->path() : std::string("nothing"));
        return false;
    }
    game.runner().tap(centre);
    return true;
}

} // namespace testing_support
