// Frame step 5 for animation controllers: every controller whose object is active in
// hierarchy advances (transitions, clip values, clip events); a controller whose object is
// inactive waits and starts over in its default state once the object is active again.
#pragma once

#include "platform/core/FrameSystem.h"

namespace engine {

class AnimationSystem : public FrameSystem {
  public:
    // Advances every controller of the scene, in scene order.
    void advance(Engine& engine, float dt) override;

    // The reader of "animator" values (AnimatorReader.h).
    void addPartReaders(std::vector<PartReader>& readers) const override;
};

} // namespace engine
