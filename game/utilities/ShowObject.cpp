/*
 * Activates one object chosen in scene data; calling it again leaves the object active.
 */
#include "game/utilities/ShowObject.h"

#include "game/UnsetFields.h"
#include "platform/core/SceneObject.h"

namespace game {

void ShowObject::describe(engine::ClassBuilder<ShowObject>& c) {
    c.field("object1", &ShowObject::object1).op("showobject1", &ShowObject::showobject1);
}

void ShowObject::showobject1() {
    setActiveIfSet(object1, true);
}

} // namespace game
