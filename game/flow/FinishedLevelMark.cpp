/*
 * Derives the mark's state from the lock's and the light's own active flags.
 */
#include "game/flow/FinishedLevelMark.h"

#include "platform/core/SceneObject.h"

namespace game {

void FinishedLevelMark::describe(engine::ClassBuilder<FinishedLevelMark>& c) {
    c.field("lock", &FinishedLevelMark::lock)
        .field("light", &FinishedLevelMark::light)
        .field("mark", &FinishedLevelMark::mark);
}

void FinishedLevelMark::update() {
    // With any of the three unset, nothing is touched.
    if (!lock || !light || !mark) {
        return;
    }
    const bool finished = !lock->activeSelf() && !light->activeSelf();
    // Written only on a change, so a settled mark is left alone.
    if (mark->activeSelf() != finished) {
        mark->setActive(finished);
    }
}

} // namespace game
