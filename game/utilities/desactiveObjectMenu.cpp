/*
 * Deactivates one object on request, with the same effect as DesactiveObject.
 */
#include "game/utilities/desactiveObjectMenu.h"

#include "game/UnsetFields.h"
#include "platform/core/SceneObject.h"

namespace game {

void desactiveObjectMenu::describe(engine::ClassBuilder<desactiveObjectMenu>& c) {
    // The operation name matches DesactiveObject's too; only the class name differs.
    c.field("object1", &desactiveObjectMenu::object1)
        .op("descativeobject1", &desactiveObjectMenu::descativeobject1);
}

void desactiveObjectMenu::descativeobject1() {
    setActiveIfSet(object1, false);
}

} // namespace game
