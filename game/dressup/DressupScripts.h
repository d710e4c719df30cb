// The dress-up play scripts: the dress-up and make-up scene scripts, the confirm and tap-panel
// scripts of the done-button gates, and the outfit snapshot and replay scripts.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Adds every dress-up play script class to the registry.
void registerDressupScripts(engine::ScriptRegistry& registry);

} // namespace game
