// The how-to scene's entry script: shows the entry transition, then starts the music.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class OperationMain2 : public engine::Script {
  public:
    engine::SceneObject* transcationentree = nullptr;

    // Scene start: show the transition; play "music".
    void start() override;

    static constexpr const char* kClassName = "OperationMain2";
    static void describe(engine::ClassBuilder<OperationMain2>& c);
};

} // namespace game
