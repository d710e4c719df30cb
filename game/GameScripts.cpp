#include "game/GameScripts.h"

#include "game/audio/AudioScripts.h"
#include "game/flow/FlowScripts.h"

namespace game {

void registerGameScripts(engine::ScriptRegistry& registry) {
    registerFlowScripts(registry);
    registerAudioScripts(registry);
}

} // namespace game
