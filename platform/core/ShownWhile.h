// Objects shown while another object is active: scene data gives an object "shownWhile": PATH
// (for instance the mark on a worn item's thumbnail, following the item's layer), and this
// system sets the object's own active flag to whether the object at PATH is active in
// hierarchy, once a scene is built and then every frame after the scripts have run. No script
// needs to know the mark exists.
#pragma once

#include "platform/core/FrameSystem.h"
#include "platform/core/SceneLoader.h"

namespace engine {

class ShownWhile : public FrameSystem {
  public:
    // Frame step 5: every follower takes its object's state as this frame left it.
    void advance(Engine& engine, float dt) override;

    // The first frame already shows the followers right.
    void sceneLoaded(Engine& engine) override;

    // Sets every follower of the engine's scene (objects with SceneObject::shownWhile).
    static void apply(Engine& engine);
};

// The reader of "shownWhile": PATH (an object path, like a script field's); one of core's own
// parts (CoreParts.h), which every loader reads.
PartReader shownWhileReader();

} // namespace engine
