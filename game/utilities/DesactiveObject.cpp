/*
 * Deactivates one object chosen in scene data when its operation is called.
 */
#include "game/utilities/DesactiveObject.h"

#include "game/UnsetFields.h"
#include "platform/core/SceneObject.h"

namespace game {

void DesactiveObject::describe(engine::ClassBuilder<DesactiveObject>& c) {
    // Scene data refers to these quoted names, so keep their spelling.
    c.field("object1", &DesactiveObject::object1)
        .op("descativeobject1", &DesactiveObject::descativeobject1);
}

void DesactiveObject::descativeobject1() {
    setActiveIfSet(object1, false);
}

} // namespace game
