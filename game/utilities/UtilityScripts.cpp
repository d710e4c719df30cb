#include "game/utilities/UtilityScripts.h"

#include "game/utilities/DesactiveObject.h"
#include "game/utilities/SelectionGame.h"
#include "game/utilities/ShowObject.h"
#include "game/utilities/StarAnimation.h"
#include "game/utilities/StarAnime.h"
#include "game/utilities/desactiveObjectMenu.h"
#include "game/utilities/foranimation.h"
#include "game/utilities/showobjectMenu.h"
#include "game/utilities/showparticle.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

// Scripts with the same effect stay separate classes: scene data names each by its own class
// and operation.
void registerUtilityScripts(engine::ScriptRegistry& registry) {
    registry.add<ShowObject>("ShowObject");
    registry.add<showobjectMenu>("showobjectMenu");
    registry.add<DesactiveObject>("DesactiveObject");
    registry.add<desactiveObjectMenu>("desactiveObjectMenu");
    registry.add<StarAnimation>("StarAnimation");
    registry.add<StarAnime>("StarAnime");
    registry.add<foranimation>("foranimation");
    registry.add<showparticle>("showparticle");
    registry.add<SelectionGame>("SelectionGame");
}

} // namespace game
