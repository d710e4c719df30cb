// Registers the scene utilities.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Adds the show, hide, animation-trigger and particle scripts and the carousel.
void registerUtilityScripts(engine::ScriptRegistry& registry);

} // namespace game
