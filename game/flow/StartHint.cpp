/*
 * Recomputes every frame whether the hint shows, from two OperationMenu statics.
 */
#include "game/flow/StartHint.h"

#include "game/flow/OperationMenu.h"
#include "platform/core/SceneObject.h"

namespace game {

void StartHint::describe(engine::ClassBuilder<StartHint>& c) {
    c.field("hint", &StartHint::hint);
}

void StartHint::update() {
    if (!hint) {
        return;
    }
    // A zero counter is not enough: a set replay flag hides the hint too.
    const bool firstVisit = OperationMenu::trmenu == 0 && !OperationMenu::replay;
    if (hint->activeSelf() != firstVisit) {
        hint->setActive(firstVisit);
    }
}

} // namespace game
