/*
 * Adds the advert and analytics scripts to the registry; each name string equals its class's
 * kClassName, so change both together.
 */
#include "game/services/ServicesScripts.h"

#include "game/services/Admanager.h"
#include "game/services/BeaconStart.h"
#include "game/services/GAmanager.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

void registerServicesScripts(engine::ScriptRegistry& registry) {
    registry.add<Admanager>("Admanager");
    registry.add<GAmanager>("GAmanager");
    registry.add<BeaconStart>("BeaconStart");
}

} // namespace game
