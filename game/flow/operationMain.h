// The launch scene's entry script: starts the music.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class operationMain : public engine::Script {
  public:
    // Scene start: play "music".
    void start() override;

    static constexpr const char* kClassName = "operationMain";
    static void describe(engine::ClassBuilder<operationMain>& c);
};

} // namespace game
