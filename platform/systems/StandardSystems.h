// The systems every game engine runs, put together above core: core's Engine takes its systems
// from whoever builds it and includes none of the modules built on it. Build an engine with
//   engine::Engine game(registry, assets, engine::standardSystems());
// The audio system is not among them: it needs a sound device or an offline mixer, so the back
// end that has one adds it (SdlAudioDevice, the soak runner, a test that listens).
#pragma once

#include "platform/core/FrameSystem.h"
#include "platform/core/SceneLoader.h"

#include <memory>
#include <vector>

namespace engine {

// Button input, animations, particles, in frame order (Engine.h lists the frame). Animations run
// before particles: a clip event may play an effect in the same frame.
std::vector<std::unique_ptr<FrameSystem>> standardSystems();

// The part readers of the standard systems (button, animator, particles), for tools and tests
// that load scenes without an engine (`check`, the fuzzers); core's own parts are read anyway.
std::vector<PartReader> standardPartReaders();

} // namespace engine
