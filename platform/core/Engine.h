// The engine core: the current scene, the frame loop, deferred scene loads, objects that
// survive loads, finding live script instances, templates, and the frame systems.
//
// A frame, in this order (Engine::runFrame):
//   1. read input (the pointer latches this frame's presses and releases)
//   2. deliver input: a layer above the scene that holds the input takes it (SceneLayer.h);
//      otherwise button clicks run their bindings and the back key presses the back button
//      (a layer that comes up meanwhile takes what is left of the frame's input)
//   3. start the scripts that have not started yet
//   4. update the scripts in scene order
//   5. advance animations, particles and audio; objects shown while another is active follow it
//   6. apply the scene load requested during the frame (the last request wins)
//   7. render
//
// Steps 2, 5 and 7 are the frame systems' (FrameSystem.h), each step run over the systems in
// this order: those the engine was built with (engine::standardSystems(): button input,
// animations, particles), then core's own ShownWhile, then those added later with addSystem
// (the audio device's mixer, the renderer). Core knows none of them by name: a system reads the
// parts it plays from the objects (SceneObject::part, Part.h) and is handed to the engine by
// whoever builds it, so that core includes nothing of the modules built on it.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Camera.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Pointer.h"
#include "platform/core/SceneLayer.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptRegistry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine {
  public:
    // An engine that owns and runs the given systems, where the frame order above puts them:
    // engine::standardSystems() (platform/systems/StandardSystems.h) for a game's engine.
    Engine(const ScriptRegistry& registry, AssetPaths assets,
           std::vector<std::unique_ptr<FrameSystem>> systems);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Builds the named scene at once (used for the launch scene); on a bad file it logs the
    // problems, keeps the current scene and returns them.
    std::vector<LoadProblem> loadSceneNow(const std::string& name);

    // Builds a scene from objects made in code (tests, tools), replacing the current one.
    void setScene(std::string name, std::vector<std::unique_ptr<SceneObject>> roots);

    // A scene loader with the part readers of the engine's systems (the animator's, say).
    SceneLoader sceneLoader() const;

    // Asks for a scene load at the end of the current frame; the last request of a frame wins.
    void requestLoad(const std::string& name);

    // Scene loads wait, their request kept and the current scene running on, for as long as
    // `ready` says no (the browser build fetches the scenes after the title's own files): a
    // request is applied at the end of the first frame that finds it true.
    void holdLoadsUntil(std::function<bool()> ready);

    // Whether scene loads are held now (their files may not be there yet).
    bool loadsHeld() const { return loadsReady_ && !loadsReady_(); }

    // A load the holds let go then waits, the current scene running on, for as long as
    // `staged(scene)` says no; it is asked once a frame, at the point the load would be applied,
    // and may do a slice of the new scene's work meanwhile (the browser draws its sprites so).
    // Null: loads are applied as soon as the holds let them.
    void stageLoadsWith(std::function<bool(const std::string& scene)> staged);

    // The scene requested during this frame, if any.
    const std::optional<std::string>& pendingLoad() const { return pendingLoad_; }

    // Runs one frame of dt seconds.
    void runFrame(float dt = 1.0f / 60.0f);

    // The name of the loaded scene.
    const std::string& sceneName() const { return sceneName_; }

    // The root objects in scene order: the scene's roots, then the surviving ones.
    std::vector<SceneObject*> roots() const;

    // Every object in scene order (depth first, parents before children).
    std::vector<SceneObject*> objectsInOrder() const;

    // The objects that carry a part of type P, in scene order: what a system walks each frame
    // rather than every object (kept until the tree or an object's parts change).
    template <class P> std::vector<SceneObject*> objectsWith() const {
        return objectsWith(partTypeOf<P>);
    }

    // The objects that carry a part of a type, in scene order.
    std::vector<SceneObject*> objectsWith(const PartType& type) const;

    // The object at a path from the roots ("Girl/Dress3"), or null.
    SceneObject* find(const std::string& path) const;

    // The live instance of a class: the first in scene order whose object is active in
    // hierarchy (surviving objects included); nth counts from 1.
    Script* findLive(const std::string& className, int nth = 1) const;

    // The live instance of script class T, or null.
    template <class T> T* findLive() const {
        for (SceneObject* o : objectsInOrder()) {
            if (!o->activeInHierarchy()) {
                continue;
            }
            for (const auto& s : o->scripts()) {
                if (auto* t = dynamic_cast<T*>(s.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    // Copies a template object (with its children, parts and scripts) into the scene as a new
    // root at a world position; references inside the template point into the copy.
    SceneObject& instantiate(const SceneObject& original, Vec2 worldPosition);

    // Keeps an object (moved to the roots if it has a parent) alive across scene loads.
    void keepAlive(SceneObject& object);

    // Calls an operation of a script class on an object, as a button or animation event
    // does; false (and an error line) when the call is not valid (CallCheck.h): no such
    // class or operation, an argument that does not fit, or a target without the class.
    bool callOperation(SceneObject& target, const std::string& className,
                       const std::string& operation, std::optional<int> argument);

    // Calls an operation on the live instance of a class (see findLive); false (and an error
    // line) when no instance is live or the class has no such operation.
    bool callLiveOperation(const std::string& className, const std::string& operation,
                           std::optional<int> argument);

    // Adds a system that takes its turn in the frame loop (not owned).
    void addSystem(FrameSystem& system);

    // Removes a system added earlier.
    void removeSystem(FrameSystem& system);

    // Adds a layer above the scene (not owned); later layers lie above earlier ones.
    void addLayer(SceneLayer& layer);

    // Removes a layer added earlier.
    void removeLayer(SceneLayer& layer);

    // The layers above the scene, bottom first.
    const std::vector<SceneLayer*>& layers() const { return layers_; }

    // True while some layer holds the input (an advert is up).
    bool layerHoldsInput() const;

    // True when a layer took this frame's input: buttons take no clicks this frame.
    bool inputTakenByLayer() const { return inputTakenByLayer_; }

    // The scene's main camera, or null.
    Camera* mainCamera() const;

    // The primary pointer, fed by the back end.
    Pointer& pointer() { return pointer_; }

    // The back key went down (the phone's back button, Escape on a desktop), fed by the back
    // end; the next frame's input step presses the scene's back button (Button::back).
    void pressBack() { backPressed_ = true; }

    // True once after pressBack: the input step takes the press.
    bool takeBackPress() { return std::exchange(backPressed_, false); }

    // Where design space sits in the window.
    Viewport& viewport() { return viewport_; }
    const Viewport& viewport() const { return viewport_; }

    const ScriptRegistry& registry() const { return registry_; }
    const AssetPaths& assets() const { return assets_; }

    // Frames run since the engine was made.
    std::uint64_t frameCount() const { return frames_; }

    // Seconds since the engine was made, advanced by each frame.
    double time() const { return time_; }

    // Playback events in call order ("audio play Audio#0 click", "particle play Stars"), for
    // tools and tests that need the order of sounds and effects. Recorded only while tracing
    // is on (off in a new engine), so that a long run does not pile them up.
    const std::vector<std::string>& trace() const { return trace_; }

    // Starts or stops recording playback events.
    void setTracing(bool on) { tracing_ = on; }

    // True while playback events are recorded; callers may skip building an entry otherwise.
    bool tracing() const { return tracing_; }

    // Adds a playback event while tracing is on.
    void addTrace(std::string entry) {
        if (tracing_) {
            trace_.push_back(std::move(entry));
        }
    }

    // Forgets the playback events recorded so far.
    void clearTrace() { trace_.clear(); }

    // SceneObject: wakes the scripts of a subtree that just became active in hierarchy.
    void wakeSubtree(SceneObject& object);

    // SceneObject: an object of this engine gained or lost a child or a part, so the scene
    // order and the objects with each part type must be walked afresh.
    void treeChanged() { ++treeVersion_; }

  private:
    void replaceScene(std::string name, std::vector<std::unique_ptr<SceneObject>> roots);
    void applyPendingLoad();
    std::function<bool()> loadsReady_;                    // none: loads are never held
    std::function<bool(const std::string&)> loadsStaged_; // none: loads are never staged
    bool giveInputToLayers();
    std::vector<Script*> scriptsInOrder() const;
    const std::vector<SceneObject*>& order() const;

    const ScriptRegistry& registry_;
    AssetPaths assets_;
    std::string sceneName_;
    std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
    std::vector<std::unique_ptr<SceneObject>> survivingRoots_;
    std::optional<std::string> pendingLoad_;
    std::vector<FrameSystem*> systems_;
    std::vector<SceneLayer*> layers_;
    bool inputTakenByLayer_ = false;
    std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
    Pointer pointer_;
    bool backPressed_ = false;
    Viewport viewport_;
    std::vector<std::string> trace_;
    bool tracing_ = false;
    std::uint64_t frames_ = 0;
    double time_ = 0;
    // objectsInOrder() and objectsWith() are asked several times a frame (scripts, input,
    // animations, particles, audio); the walks are kept until the tree changes.
    struct ObjectsWithPart {
        const PartType* type;
        std::uint64_t version;
        std::vector<SceneObject*> objects;
    };
    std::uint64_t treeVersion_ = 1;
    mutable std::uint64_t orderVersion_ = 0;
    mutable std::vector<SceneObject*> order_;
    mutable std::vector<ObjectsWithPart> withPart_;
};

} // namespace engine
