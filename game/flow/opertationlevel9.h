// The finale's entry script: starts the music, then shows the entry transition.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class opertationlevel9 : public engine::Script {
  public:
    engine::SceneObject* transctionEntree = nullptr;

    // Scene start: play "music"; show the transition.
    void start() override;

    static constexpr const char* kClassName = "opertationlevel9";
    static void describe(engine::ClassBuilder<opertationlevel9>& c);
};

} // namespace game
