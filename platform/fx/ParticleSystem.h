// Frame step 5 for particle effects: every effect of the scene whose object is active in
// hierarchy moves on by the frame time. Effects of inactive objects wait as they are.
#pragma once

#include "platform/core/FrameSystem.h"

namespace engine {

class ParticleSystem : public FrameSystem {
  public:
    // Advances every active effect, in scene order, emitting from its object's world position.
    void advance(Engine& engine, float dt) override;

    // The reader of "particles" values (ParticleReader.h).
    void addPartReaders(std::vector<PartReader>& readers) const override;
};

} // namespace engine
