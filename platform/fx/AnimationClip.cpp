/*
 * Turns keyframe tracks into values and puts them on scene objects. sample() finds the current key
 * through keyAt() and blends towards the next key with the current one's ease; applyTrackValue()
 * then stores a value in the one property the track names.
 */
#include "platform/fx/AnimationClip.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace engine {

float easeFraction(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Hold:
        return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

std::size_t AnimationTrack::keyAt(float time) const {
    std::size_t index = 0;
    // Of keys with equal times the last one wins, so two keys at 1 s make a jump: time 1 already
    // gives the second key's value.
    for (std::size_t i = 1; i < keys.size() && keys[i].time <= time; ++i) {
        index = i;
    }
    return index;
}

Vec2 AnimationTrack::sample(float time) const {
    if (keys.empty()) {
        return {};
    }
    const std::size_t i = keyAt(time);
    const Keyframe& from = keys[i];
    if (i + 1 >= keys.size() || time <= from.time) {
        return from.value;
    }
    const Keyframe& to = keys[i + 1];
    const float span = to.time - from.time;
    // With Ease::In, a key of 0 at 0 s and one of 100 at 2 s, time 1 gives the fraction 0.5, eased
    // to 0.25, and so the value 25.
    const float f = easeFraction(from.ease, span > 0 ? (time - from.time) / span : 1.0f);
    return from.value + (to.value - from.value) * f;
}

void applyTrackValue(const AnimationTrack& track, Vec2 value, SceneObject& target) {
    switch (track.property) {
    case AnimatedProperty::Position:
        target.transform.position = value;
        break;
    case AnimatedProperty::Scale:
        target.transform.scale = value.x;
        break;
    case AnimatedProperty::Rotation:
        target.transform.rotation = value.x;
        break;
    case AnimatedProperty::Alpha:
        target.transform.alpha = value.x;
        break;
    case AnimatedProperty::Active:
        target.setActive(value.x != 0);
        break;
    }
}

} // namespace engine
