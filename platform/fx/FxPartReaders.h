// The readers of the scene-file parts the fx module owns (the animator), for a SceneLoader
// made without an engine (`check`, the soak's load check, the fuzzers, tests). The engine's
// own loader gets the same readers from its AnimationSystem.
#pragma once

#include "platform/core/SceneLoader.h"

#include <vector>

namespace engine {

// Every part reader of platform/fx.
std::vector<PartReader> fxPartReaders();

} // namespace engine
