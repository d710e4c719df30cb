#include "game/utilities/DesactiveObject.h"

#include "platform/core/SceneObject.h"

namespace game {

void DesactiveObject::describe(engine::ClassBuilder<DesactiveObject>& c) {
    c.field("object1", &DesactiveObject::object1)
        .op("descativeobject1", &DesactiveObject::descativeobject1);
}

void DesactiveObject::descativeobject1() {
    if (object1) {
        object1->setActive(false);
    }
}

} // namespace game
