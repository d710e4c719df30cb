// Every scene script of the game, registered by subsystem.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Adds every scene script class of the game to the registry.
void registerGameScripts(engine::ScriptRegistry& registry);

// The scene the game shows at launch (never loaded by name by the game's own navigation).
inline constexpr const char* kLaunchScene = "Title";

} // namespace game
