// One invariant that the soak checks while it plays. The runner calls every check after every
// frame, and around every scene load (from inside the engine's load, through a frame system).
#pragma once

namespace engine {
class Engine;
}

namespace app {

class SoakReport;

class SoakCheck {
  public:
    virtual ~SoakCheck() = default;

    // Before the objects of the scene being left are destroyed.
    virtual void sceneUnloading(engine::Engine&, SoakReport&) {}

    // After a scene was built (its scripts awake), before its first frame.
    virtual void sceneLoaded(engine::Engine&, SoakReport&) {}

    // After every frame.
    virtual void afterFrame(engine::Engine&, SoakReport&) {}

    // At the end of the run.
    virtual void finish(engine::Engine&, SoakReport&) {}
};

} // namespace app
