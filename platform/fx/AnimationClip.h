// Animation clips: keyframe tracks that write an object's transform and active flag, and clip
// events that call a bound script operation at a time in the clip. A clip is plain data; the
// animation controller (Animator.h) plays it.
//
// Values are absolute: a position key is the local position (design pixels, relative to the
// parent), a scale key the object's own scale, a rotation key degrees clockwise, an alpha key
// 0..1. A track writes only its own property, so what a clip does not animate stays as the
// scene or the scripts left it.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// How a segment between two keys runs; the ease of a key shapes the way to the next key.
enum class Ease {
    Linear,
    In,    // starts slow (quadratic)
    Out,   // ends slow (quadratic)
    InOut, // slow at both ends (quadratic)
    Hold,  // keeps the key's value until the next key
};

// The eased fraction of a segment for a linear fraction t (0..1).
float easeFraction(Ease ease, float t);

// What a track writes.
enum class AnimatedProperty { Position, Scale, Rotation, Alpha, Active };

// One key of a track. Scalars and the active flag (1 or 0) live in value.x.
struct Keyframe {
    float time = 0; // seconds from the start of the clip
    Vec2 value;
    Ease ease = Ease::Linear;
};

// The keys of one property of one object: the animator's own object or a child path.
struct AnimationTrack {
    std::string path; // relative child path ("Panel/Close"); "" for the animator's own object
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<Keyframe> keys; // sorted by time, at least one

    // The value at a time; before the first key the first key's value, after the last the last.
    Vec2 sample(float time) const;

    // The index of the last key at or before a time (0 before the first key).
    std::size_t keyAt(float time) const;
};

// A bound operation called when the clip passes its time, as a button binding is called.
struct ClipEvent {
    float time = 0;     // seconds from the start of the clip
    std::string target; // object path from the scene's roots; "" for the animator's own object
    bool live = false;  // call the live instance of the class instead of a target
    std::string className;
    std::string operation;
    std::optional<int> argument; // for operations that take one integer
};

struct AnimationClip {
    float length = 0; // seconds; a looping clip starts over after this long
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<ClipEvent> events; // sorted by time
};

// Writes one track's value at a time onto an object (the active flag is written by the
// animator only when it changes key, so scripts may set it in between).
void applyTrackValue(const AnimationTrack& track, Vec2 value, SceneObject& target);

} // namespace engine
