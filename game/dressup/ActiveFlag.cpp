/*
 * Forwards the flag to the object, and does nothing for null.
 */
#include "game/dressup/ActiveFlag.h"

#include "platform/core/SceneObject.h"

namespace game {

void setActive(engine::SceneObject* object, bool active) {
    if (object) {
        object->setActive(active);
    }
}

} // namespace game
