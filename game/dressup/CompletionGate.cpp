/*
 * Tests the caller's counter by reference, so the reset to 0 reaches the class-level count.
 */
#include "game/dressup/CompletionGate.h"

#include "game/UnsetFields.h"

namespace game {

void showDoneButtonWhenReached(int& counter, int threshold, engine::SceneObject* doneButton) {
    if (counter < threshold) {
        return;
    }
    setActiveIfSet(doneButton, true);
    counter = 0;
}

} // namespace game
