/*
 * Binds the navigation, scene-entry and menu script classes to the names under which the registry
 * holds them.
 */
#include "game/flow/FlowScripts.h"

#include "game/flow/OperationMain2.h"
#include "game/flow/OperationMenu.h"
#include "game/flow/Scenescripte.h"
#include "game/flow/forsceen.h"
#include "game/flow/operationMain.h"
#include "game/flow/opertationlevel9.h"
#include "game/flow/showcanave2.h"
#include "game/flow/startMenu.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

// Each string repeats its class's spelling, odd ones included. It is passed separately from the
// type, so renaming a class leaves its string as it was.
void registerFlowScripts(engine::ScriptRegistry& registry) {
    registry.add<Scenescripte>("Scenescripte");
    registry.add<forsceen>("forsceen");
    registry.add<operationMain>("operationMain");
    registry.add<OperationMain2>("OperationMain2");
    registry.add<opertationlevel9>("opertationlevel9");
    registry.add<showcanave2>("showcanave2");
    registry.add<OperationMenu>("OperationMenu");
    registry.add<startMenu>("startMenu");
}

} // namespace game
