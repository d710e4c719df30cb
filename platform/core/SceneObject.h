// A scene object: a node of the scene tree with an own active flag, a transform, optional
// parts (sprite, button, collider, camera, particle effect, animation controller, audio
// sources) and the scene scripts attached to it.
//
// An object is visible and its scripts run only while it and all its parents are active
// ("active in hierarchy"). Game code sets and reads only the own flag.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Math.h"
#include "platform/fx/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/ui/Button.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Script;

// Position is local to the parent (design pixels, y down); size is the drawn size of the
// sprite and the default hit area of a button.
struct Transform {
    Vec2 position;
    Vec2 size;
    float scale = 1;
    float rotation = 0; // degrees, clockwise
    float alpha = 1;    // 0..1, multiplied down the tree
};

class SceneObject {
  public:
    explicit SceneObject(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // The object's own name.
    const std::string& name() const { return name_; }

    // The names from the root down, joined by '/' ("Girl/Dress3").
    std::string path() const;

    // The own active flag, not counting the parents.
    bool activeSelf() const { return active_; }

    // Sets the own active flag; scripts that become active in hierarchy wake up at once.
    void setActive(bool active);

    // True when this object and all its parents are active.
    bool activeInHierarchy() const;

    // The parent, or null for a root object.
    SceneObject* parent() const { return parent_; }

    // The number of children.
    int childCount() const { return static_cast<int>(children_.size()); }

    // The child at a position, from 0; null when out of range.
    SceneObject* child(int index) const;

    // The first child with this name, or null.
    SceneObject* findChild(const std::string& name) const;

    // Follows a relative path of child names ("Body/Dress3"); null when a step is missing.
    SceneObject* findPath(const std::string& relativePath);

    // Adds a new child object at the end of the children.
    SceneObject& addChild(std::string name);

    // Adds an existing object as the last child.
    SceneObject& adoptChild(std::unique_ptr<SceneObject> child);

    // Detaches a child and hands it back (null when it is not a child).
    std::unique_ptr<SceneObject> releaseChild(SceneObject* child);

    // The world position: the parents' positions added up (design pixels).
    Vec2 worldPosition() const;

    // The scale multiplied down the tree.
    float worldScale() const;

    // The engine this object lives in, or null for an object not (yet) in a scene.
    Engine* engine() const { return engine_; }

    Transform transform;
    bool survivesLoads = false; // set by Engine::keepAlive
    std::string sprite; // sprite name, "" for none (e.g. "ui/play" for assets/art/ui/play.svg)
    // Words that scene data attaches to say what the object is ("arm-left"); the engine gives
    // them no meaning, tests and tools read them.
    std::vector<std::string> tags;
    // When set, the engine shows this object exactly while that one is active in hierarchy
    // (a worn-item mark that follows its item); see ShownWhile.h.
    SceneObject* shownWhile = nullptr;

    // Parts; each is null when the object has none.
    std::unique_ptr<Button> button;
    std::unique_ptr<Collider2D> collider;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<ParticleEffect> particles;
    std::unique_ptr<Animator> animator;

    // Adds a new audio source to this object.
    AudioSource& addAudioSource();
    const std::vector<std::unique_ptr<AudioSource>>& audioSources() const { return audio_; }

    // Attaches a script; the object owns it.
    Script& addScript(std::unique_ptr<Script> script);
    const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }

    // Calls fn on this object and every descendant, parents before children (scene order).
    template <class Fn> void visit(Fn&& fn) {
        fn(*this);
        for (auto& c : children_) {
            c->visit(fn);
        }
    }

    // Gives this subtree to an engine (or takes it away with null).
    void attachTo(Engine* engine);

    // Scene objects alive in the process now (made and not yet destroyed), for the memory
    // checks that look for objects a scene load leaves behind.
    static std::size_t liveCount() { return live_; }

  private:
    std::string name_;
    bool active_ = true;
    SceneObject* parent_ = nullptr;
    Engine* engine_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<AudioSource>> audio_;
    std::vector<std::unique_ptr<Script>> scripts_;
    static inline std::size_t live_ = 0; // main thread only, as every scene object is
};

} // namespace engine
