/*
 * Hands each sound script class to the caller's registry under a name spelled exactly like the
 * class, odd spelling and case included, and keeps nothing between calls.
 */
#include "game/audio/AudioScripts.h"

#include "game/audio/audiomanager.h"
#include "game/audio/clickscripte.h"
#include "game/audio/clickscripteMenu.h"
#include "game/audio/managerparametre.h"
#include "game/audio/takesound.h"
#include "platform/core/ScriptRegistry.h"

namespace game {

void registerAudioScripts(engine::ScriptRegistry& registry) {
    registry.add<audiomanager>("audiomanager");
    registry.add<clickscripte>("clickscripte");
    registry.add<clickscripteMenu>("clickscripteMenu");
    registry.add<takesound>("takesound");
    registry.add<managerparametre>("managerparametre");
}

} // namespace game
