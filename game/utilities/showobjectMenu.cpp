/*
 * Activates one object on request, as ShowObject does, but with its own field and operation names
 * for scene data.
 */
#include "game/utilities/showobjectMenu.h"

#include "game/UnsetFields.h"
#include "platform/core/SceneObject.h"

namespace game {

void showobjectMenu::describe(engine::ClassBuilder<showobjectMenu>& c) {
    c.field("GMobject", &showobjectMenu::GMobject).op("Showobject", &showobjectMenu::Showobject);
}

void showobjectMenu::Showobject() {
    setActiveIfSet(GMobject, true);
}

} // namespace game
