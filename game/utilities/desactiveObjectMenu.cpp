#include "game/utilities/desactiveObjectMenu.h"

#include "platform/core/SceneObject.h"

namespace game {

void desactiveObjectMenu::describe(engine::ClassBuilder<desactiveObjectMenu>& c) {
    c.field("object1", &desactiveObjectMenu::object1)
        .op("descativeobject1", &desactiveObjectMenu::descativeobject1);
}

void desactiveObjectMenu::descativeobject1() {
    if (object1) {
        object1->setActive(false);
    }
}

} // namespace game
