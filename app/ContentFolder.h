// The content folder a command runs on: the folder given with `--assets DIR`, or else the one
// the game finds beside its executable or under its install prefix (platform/core/Assets.h).
#pragma once

#include "platform/core/Assets.h"

#include <optional>
#include <string>

namespace app {

// The content of `--assets DIR` (when given) or the game's own; none, after one line on
// stderr naming the folders looked in, when the game finds none. A DIR without a sounds/
// folder plays with the game's own sounds.
std::optional<engine::AssetPaths> contentFolder(const std::optional<std::string>& assetsOption);

} // namespace app
