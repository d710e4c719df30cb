// An animation controller part: named boolean parameters, states that each play a clip
// (AnimationClip.h), and transitions between states on parameter values.
//
// Authored under an object's "animator" key (read by AnimatorReader.h; every key may be left
// out, and a controller without states only holds its parameters):
//   "animator": {
//     "parameters": { "start": false, "close": false },   // name: value at load
//     "default": "hidden",                  // state entered on activation (default: the first)
//     "states": [ { "name": "hidden" },     // a state without a clip leaves everything alone
//                 { "name": "open", "clip": CLIP }, ... ],
//     "transitions": [ { "from": "hidden", "to": "open", "when": { "start": true },
//                        "afterClip": false }, ... ] }
//   CLIP = { "length": 0.4,                 // seconds (default: the last key or event time)
//            "loop": false,                 // a one-shot clip stops on its last values
//            "tracks": [ { "path": "Close",  // child path of the animator's object ("" = itself)
//                          "property": "position",   // position, scale, rotation, alpha, active
//                          "ease": "ease-out",       // default for the keys below
//                          "keys": [ { "time": 0, "value": [0, 900] },
//                                    { "time": 0.4, "value": [0, 0], "ease": "linear" } ] } ],
//            "events": [ { "time": 0.4, "target": "Logic", "class": "showcanave2",
//                          "op": "transcation" } ] }   // "arg": 3 for an op taking a number
//   Values: position [x, y] (local, design pixels), scale / rotation (degrees) / alpha (0..1)
//   numbers, active true or false. Eases: "linear", "ease-in", "ease-out", "ease-in-out",
//   "hold"; the ease of a key shapes the way to the next key; the active flag always holds.
//   Keys and events are in time order. An event's target is a path from the scene's roots
//   (also in prefabs; left out or "" for the controller's own object); with "live": true and
//   no target the event calls the live instance of its class, as a button binding can. Checked with
//   its class and operation when the scene has loaded; an operation that takes a whole number needs
//   "arg", one that takes none must not have it. Transitions name declared parameters; a state
//   cannot go to itself.
//
// How it runs (AnimationSystem advances it in frame step 5):
//   - Only while its object is active in hierarchy. Whenever the object becomes active (the
//     first time or again) the controller starts over in the default state at time 0, as a
//     re-enabled controller does; parameters keep their values.
//   - Each frame the first transition from the current state whose conditions all hold (and,
//     with "afterClip", whose clip has reached its end once) enters its target state at time 0;
//     otherwise the clip time moves on by the frame time.
//   - Entering a state writes the clip's values at time 0 and fires its events at time 0. While
//     a clip runs its tracks write every frame; a one-shot clip writes its last values at its
//     end and then leaves the object alone. The active flag is written on entering a state and
//     when the clip passes one of its keys, so scripts may change it in between.
//   - An event fires once each time the clip passes its time (once per cycle when looping),
//     through Engine::callOperation, as a button binding does. An event that hides the
//     controller's own object ends the controller's work for that frame.
//   - Each state entry adds "animator state PATH STATE" to the engine's trace.
#pragma once

#include "platform/core/Part.h"
#include "platform/fx/AnimationClip.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// One condition of a transition: a parameter must have this value.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

// A move from one state to another (indices into AnimatorGraph::states).
struct AnimatorTransition {
    std::size_t from = 0;
    std::size_t to = 0;
    std::vector<AnimatorCondition> when; // all must hold
    bool afterClip = false;              // also wait until the current clip reached its end
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

// The authored states and transitions; shared by the copies of a template.
struct AnimatorGraph {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions; // tried in this order
    std::size_t defaultState = 0;
};

class Animator : public Part {
  public:
    static constexpr PartTraits kPart{.name = "animation controller", .fieldWord = "animator"};

    Animator() = default;
    // A copy (a template copied into the scene) has the same graph and parameters and starts
    // in its default state, like a new controller.
    Animator(const Animator& other);
    Animator& operator=(const Animator& other);

    // Sets a boolean parameter; unknown names are created.
    void setBool(const std::string& name, bool value);

    // Reads a boolean parameter; false when it was never set.
    bool getBool(const std::string& name) const;

    // Every parameter with its value.
    const std::map<std::string, bool>& parameters() const { return parameters_; }

    // Gives the controller its states and transitions; it starts in the default state when it
    // next advances.
    void setGraph(std::shared_ptr<const AnimatorGraph> graph);

    // The states and transitions, or null for a controller without any.
    const AnimatorGraph* graph() const { return graph_.get(); }

    // Moves time on by dt seconds (the animation system calls this while the owner is active
    // in hierarchy); transitions, clip values and events happen here.
    void advance(float dt);

    // Makes the controller start over in its default state when it next advances (the
    // animation system calls this while the owner is inactive).
    void restartOnNextAdvance() { restartPending_ = true; }

    // The name of the current state; "" before the first advance or without states.
    const std::string& stateName() const;

    // Seconds into the current state's clip.
    float stateTime() const { return static_cast<float>(time_); }

  private:
    void enterState(std::size_t index);
    std::optional<std::size_t> pickTransition() const;
    void writeValues(const AnimationClip& clip);
    bool fireEvents(const AnimationClip& clip, double after, double upTo);
    SceneObject* trackTarget(const AnimationTrack& track) const;

    std::map<std::string, bool> parameters_;
    std::shared_ptr<const AnimatorGraph> graph_;
    std::optional<std::size_t> state_;
    bool restartPending_ = true;
    double time_ = 0;
    bool clipEnded_ = false;              // the clip reached its end at least once in this state
    bool valuesSettled_ = false;          // a one-shot clip wrote its last values
    std::vector<std::size_t> activeKeys_; // per track: the key of the active flag last written
};

} // namespace engine
