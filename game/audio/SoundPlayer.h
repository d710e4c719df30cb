// The one way scripts make a sound: look up the current scene's sound registry at the moment
// of the call and ask it for a sound by name.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace game {

class audiomanager;

// The live registry of the loaded scene, or null.
audiomanager* currentRegistry(engine::Engine& engine);

// Plays a sound through the current registry; with no registry it writes one error line
// naming the sound and the scene, and plays nothing.
void playSound(engine::Engine& engine, const std::string& name);

} // namespace game
