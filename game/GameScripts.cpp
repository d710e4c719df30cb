#include "game/GameScripts.h"

#include "game/audio/AudioScripts.h"
#include "game/dressup/DressupScripts.h"
#include "game/flow/FlowScripts.h"
#include "game/services/ServicesScripts.h"
#include "game/utilities/UtilityScripts.h"

namespace game {

void registerGameScripts(engine::ScriptRegistry& registry) {
    registerFlowScripts(registry);
    registerAudioScripts(registry);
    registerUtilityScripts(registry);
    registerDressupScripts(registry);
    registerServicesScripts(registry);
}

} // namespace game
