// A locked level's lock answers a tap: it plays "click" and shakes from side to side for a
// moment, so that a new player sees the level is not open yet. It changes no progress and no
// other object; the lock's own position is back where it was when the shake ends.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class LockedLevel : public engine::Script {
  public:
    // How long a shake lasts, how far the lock swings and how often, in seconds, design
    // pixels and swings a second.
    static constexpr double kShakeSeconds = 0.4;
    static constexpr float kSwing = 14;
    static constexpr double kSwingsPerSecond = 9;

    // Button operation: plays "click" and starts a shake (a tap during one starts it afresh).
    void Shake();

    // Every frame while shaking: moves the lock along its swing, and puts it back at the end.
    void update() override;

    bool shaking() const { return shakeStart_ >= 0; }

    static constexpr const char* kClassName = "LockedLevel";
    static void describe(engine::ClassBuilder<LockedLevel>& c);

  private:
    double shakeStart_ = -1; // engine time the shake began; below 0 while still
    engine::Vec2 rest_{};    // the lock's own position before the shake
};

} // namespace game
