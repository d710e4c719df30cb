// A part of the engine that takes its turn in the frame loop (button input, animations,
// particles, audio, rendering). The frame order itself is stated in Engine.h and run in
// Engine::runFrame; a system finds the parts it plays on the objects (SceneObject::part).
#pragma once

#include <vector>

namespace engine {

class Engine;
class SceneObject;
struct PartReader;

class FrameSystem {
  public:
    virtual ~FrameSystem() = default;

    // Frame step 2: turn this frame's input into calls (e.g. button clicks).
    virtual void deliverInput(Engine&) {}

    // Frame step 5: advance time-based parts by dt seconds.
    virtual void advance(Engine&, float /*dt*/) {}

    // An object became active in hierarchy (a scene built, setActive(true), a template copied),
    // before its scripts' awake: a part that starts on awake starts here.
    virtual void objectAwoke(Engine&, SceneObject&) {}

    // After a scene was built, before its first frame.
    virtual void sceneLoaded(Engine&) {}

    // Before the objects of the current scene are destroyed by a load.
    virtual void sceneUnloading(Engine&) {}

    // Frame step 7: draw the frame.
    virtual void render(Engine&) {}

    // Adds the readers of the scene-file parts this system plays (the animator), which the
    // engine hands to its scene loader.
    virtual void addPartReaders(std::vector<PartReader>&) const {}
};

} // namespace engine
