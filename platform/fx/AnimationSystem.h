// Frame step 5 for animation controllers: every controller whose object is active in
// hierarchy advances (transitions, clip values, clip events); a controller whose object is
// inactive waits and starts over in its default state once the object is active again.
#pragma once

#include "platform/core/FrameSystem.h"

namespace engine {

class AnimationSystem : public FrameSystem {
  public:
    // Also makes the scene loader read "animator" values (AnimatorReader.h).
    AnimationSystem();

    // Advances every controller of the scene, in scene order.
    void advance(Engine& engine, float dt) override;

    // Checks what a file could not: track paths and event targets, classes and operations;
    // each problem is an error line naming the object.
    void sceneLoaded(Engine& engine) override;
};

} // namespace engine
