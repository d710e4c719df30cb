// A button script that only plays "click".
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class clickscripte : public engine::Script {
  public:
    // Plays "click".
    void clicksound();

    static constexpr const char* kClassName = "clickscripte";
    static void describe(engine::ClassBuilder<clickscripte>& c);
};

} // namespace game
