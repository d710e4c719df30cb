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

// Every command that reads content takes `--assets DIR` to run on another content folder.

// `wardrobe [play]`: plays the game from the launch scene.
int play(const engine::ScriptRegistry& registry, const Arguments& args);

// `wardrobe shot SCENE FILE.png [FRAMES] [--size WxH] [--assets DIR]`: a screenshot of a scene,
// made without a display, at 720 x 1280 or WxH.
int shot(const engine::ScriptRegistry& registry, const Arguments& args);

// `wardrobe classes`: lists every scene script class, its fields and operations.
int classes(const engine::ScriptRegistry& registry, const Arguments& args);

// `wardrobe check [SCENE...]`: loads scenes and prefabs and lists every problem at once.
int check(const engine::ScriptRegistry& registry, const Arguments& args);

// `wardrobe run SCENARIO...`: runs the game headless from scenario files.
int run(const engine::ScriptRegistry& registry, const Arguments& args);

// `wardrobe soak [--taps N] [--seed S]`: random taps headless, invariants checked every frame.
int soak(const engine::ScriptRegistry& registry, const Arguments& args);

} // namespace app
