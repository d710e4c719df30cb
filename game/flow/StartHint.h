// The hint that points a new player at the map's start button: shown while the start button has
// never been pressed and no level has been finished (the progress counter still 0), hidden
// from then on. It reads the counter only.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
class SceneObject;
}

namespace game {

class StartHint : public engine::Script {
  public:
    engine::SceneObject* hint = nullptr; // the pointing hand

    // Scene start and every frame: the hint follows the counter.
    void start() override { update(); }
    void update() override;

    static constexpr const char* kClassName = "StartHint";
    static void describe(engine::ClassBuilder<StartHint>& c);
};

} // namespace game
