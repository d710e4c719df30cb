/*
 * Puts together the frame systems of an engine, and gathers the part readers by asking a fresh set
 * of those same systems.
 */
#include "platform/systems/StandardSystems.h"

#include "platform/fx/AnimationSystem.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/ui/ButtonInput.h"

namespace engine {

std::vector<std::unique_ptr<FrameSystem>> standardSystems() {
    std::vector<std::unique_ptr<FrameSystem>> systems;
    systems.push_back(std::make_unique<ButtonInput>());
    systems.push_back(std::make_unique<AnimationSystem>());
    systems.push_back(std::make_unique<ParticleSystem>());
    return systems;
}

std::vector<PartReader> standardPartReaders() {
    std::vector<PartReader> readers;
    // These systems die when the loop ends, so a reader must not keep a pointer to its system.
    for (const auto& system : standardSystems()) {
        system->addPartReaders(readers);
    }
    return readers;
}

} // namespace engine
