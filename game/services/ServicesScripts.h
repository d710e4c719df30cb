// The advert and analytics scripts.
#pragma once

namespace engine {
class ScriptRegistry;
}

namespace game {

// Registers Admanager, GAmanager and BeaconStart.
void registerServicesScripts(engine::ScriptRegistry& registry);

} // namespace game
