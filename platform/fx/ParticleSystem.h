// Frame step 5 for particle effects: every effect of the scene whose object is active in
// hierarchy moves on by the frame time. Effects of inactive objects wait as they are. An effect
// set to play on awake starts whenever its object becomes active in hierarchy.
#pragma once

#include "platform/core/FrameSystem.h"

namespace engine {

class ParticleSystem : public FrameSystem {
  public:
    // Advances every active effect, in scene order, emitting from its object's world position.
    void advance(Engine& engine, float dt) override;

    // Plays the object's effect when it is set to play on awake and is not emitting yet.
    void objectAwoke(Engine& engine, SceneObject& object) override;

    // The reader of "particles" values (ParticleReader.h).
    void addPartReaders(std::vector<PartReader>& readers) const override;
};

} // namespace engine
