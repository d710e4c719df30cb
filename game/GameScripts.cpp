#include "game/GameScripts.h"

#include "game/audio/AudioScripts.h"
#include "game/dressup/DressupScripts.h"
#include "game/flow/FlowScripts.h"
#include "game/services/ServicesScripts.h"
#include "game/utilities/UtilityScripts.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

void registerGameScripts(engine::ScriptRegistry& registry) {
    registerFlowScripts(registry);
    registerAudioScripts(registry);
    registerUtilityScripts(registry);
    registerDressupScripts(registry);
    registerServicesScripts(registry);
}

const engine::ScriptRegistry& gameScripts() {
    static const engine::ScriptRegistry registry = [] {
        engine::ScriptRegistry r;
        registerGameScripts(r);
        return r;
    }();
    return registry;
}

} // namespace game
