// The base of every scene script. Lifecycle, per instance: created -> awake (when its object
// is first active in hierarchy, after every reference of the scene is resolved) -> start
// (once, before its first per-frame call) -> update (every frame while active in hierarchy).
// Button operations are called by the input layer through the script registry.
#pragma once

namespace engine {

class Engine;
class SceneObject;
struct ScriptClass;

class Script {
  public:
    virtual ~Script() = default;

    // Called once, when the object is first active in hierarchy ("when the script is created").
    virtual void awake() {}

    // Called once, before the first update ("at scene start").
    virtual void start() {}

    // Called every frame while the object is active in hierarchy.
    virtual void update() {}

    // The object this script is attached to.
    SceneObject& object() const { return *object_; }

    // The engine the script runs in.
    Engine& engine() const;

    // The registered class of this script.
    const ScriptClass& scriptClass() const { return *class_; }

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

  private:
    friend class Engine;
    friend class SceneObject;
    friend class ScriptRegistry;
    SceneObject* object_ = nullptr;
    const ScriptClass* class_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
};

} // namespace engine
