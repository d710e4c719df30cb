#include "game/dressup/CompletionGate.h"

#include "game/dressup/ActiveFlag.h"

namespace game {

void testGate(int& counter, int threshold, engine::SceneObject* doneButton) {
    if (counter < threshold) {
        return;
    }
    setActive(doneButton, true);
    counter = 0;
}

} // namespace game
