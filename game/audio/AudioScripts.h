// Registers the sound scripts.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Adds audiomanager, clickscripte, clickscripteMenu, takesound and managerparametre.
void registerAudioScripts(engine::ScriptRegistry& registry);

} // namespace game
