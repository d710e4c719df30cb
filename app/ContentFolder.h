// The content folder a command runs on: the folder given with `--assets DIR`, or else the one
// the game finds beside its executable or under its install prefix (platform/core/Assets.h);
// its game settings and the first scene, as the commands that run the game read them.
#pragma once

#include "platform/core/Assets.h"

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// The content of `--assets DIR` (when given) or the game's own; none, after one line on
// stderr naming the folders looked in, when the game finds none. A DIR without a sounds/
// folder plays with the game's own sounds.
std::optional<engine::AssetPaths> contentFolder(const std::optional<std::string>& assetsOption);

// Reads the content's game settings (advert unit, analytics keys); false, after one stderr
// line per problem, when the file has problems.
bool loadContentSettings(const engine::AssetPaths& assets);

// Builds the scene a command starts on; false, after one stderr line naming it, when it cannot
// be loaded.
bool loadFirstScene(engine::Engine& game, const std::string& scene);

} // namespace app
