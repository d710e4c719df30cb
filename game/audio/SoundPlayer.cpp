/*
 * Forwards a sound name to whichever registry is live at that moment, keeping no pointer that
 * could outlast its scene.
 */
#include "game/audio/SoundPlayer.h"

#include "game/audio/audiomanager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace game {

audiomanager* currentRegistry(engine::Engine& engine) {
    return engine.findLive<audiomanager>();
}

void playSound(engine::Engine& engine, const std::string& name) {
    // A name the registry lacks is logged by play itself.
    if (audiomanager* registry = currentRegistry(engine)) {
        registry->play(name);
        return;
    }
    engine::log::error("no sound registry in scene \"" + engine.sceneName() + "\" to play \"" +
                       name + "\"");
}

} // namespace game
