// The subcommands of `wardrobe`. Each takes the registry with every game script and the
// arguments after its own name, and returns the process exit status.
#pragma once

#include <string>
#include <vector>

namespace engine {
class ScriptRegistry;
}

namespace app {

using Arguments = std::vector<std::string>;

// `wardrobe [play]`: plays the game from the launch scene.
int play(const engine::ScriptRegistry& registry, const Arguments& args);

// `wardrobe classes`: lists every scene script class, its fields and operations.
int classes(const engine::ScriptRegistry& registry, const Arguments& args);

} // namespace app
