// Registers the game-flow scripts.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Adds the navigation, scene-entry and menu scripts.
void registerFlowScripts(engine::ScriptRegistry& registry);

} // namespace game
