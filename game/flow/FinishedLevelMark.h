// The mark on a finished level's map button: shown while the level is open (its lock hidden)
// and no longer the one to play next (its light hidden), as the map's rules leave them. It
// reads the map's objects only and changes nothing else.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class FinishedLevelMark : public engine::Script {
  public:
    engine::SceneObject* lock = nullptr;  // the level button's lock
    engine::SceneObject* light = nullptr; // the level button's light
    engine::SceneObject* mark = nullptr;  // shown on a finished level

    // Scene start and every frame: the mark follows the lock and the light.
    void start() override { update(); }
    void update() override;

    static constexpr const char* kClassName = "FinishedLevelMark";
    static void describe(engine::ClassBuilder<FinishedLevelMark>& c);
};

} // namespace game
