// What the benchmarks share: the game's registry, and the 300-sprite scene with two particle
// effects that the frame benchmark draws.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"

#include <memory>

namespace bench {

// Every script class of the game (made once).
const engine::ScriptRegistry& gameRegistry();

// 300 sprites of the game's art in 30 groups of 10 (sizes 50..200 design pixels, a tenth of them
// turned, some half transparent), and two star effects that keep emitting.
void buildBusyScene(engine::Engine& engine);

// The live particles of every effect in the scene.
std::size_t liveParticles(const engine::Engine& engine);

} // namespace bench
