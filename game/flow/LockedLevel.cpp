/*
 * Answers a tap with a sound and a fading sine offset along x. Shake stores the start time, and
 * update works out each position from that and the resting place.
 */
#include "game/flow/LockedLevel.h"

#include "game/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

#include <cmath>
#include <numbers>

namespace game {

void LockedLevel::describe(engine::ClassBuilder<LockedLevel>& c) {
    c.op("Shake", &LockedLevel::Shake).plays({"click"});
}

void LockedLevel::Shake() {
    playSound(engine(), "click");
    // A tap during a shake keeps the stored position; taking the displaced one would make the lock
    // drift.
    if (!shaking()) {
        rest_ = object().transform.position;
    }
    shakeStart_ = engine().time();
}

void LockedLevel::update() {
    if (!shaking()) {
        return;
    }
    const double t = engine().time() - shakeStart_;
    engine::Vec2 at = rest_;
    if (t < kShakeSeconds) {
        // A swing that dies away, so the lock settles rather than stops.
        const double fade = 1 - t / kShakeSeconds;
        // At t = 0.1 the fade is 0.75, so the offset stays within 10.5 pixels.
        at.x += static_cast<float>(kSwing * fade *
                                   std::sin(2 * std::numbers::pi * kSwingsPerSecond * t));
    } else {
        shakeStart_ = -1;
    }
    object().transform.position = at;
}

} // namespace game
