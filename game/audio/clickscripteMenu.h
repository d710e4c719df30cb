// The menu's button script that only plays "click".
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class clickscripteMenu : public engine::Script {
  public:
    // Plays "click".
    void click_sound();

    static constexpr const char* kClassName = "clickscripteMenu";
    static void describe(engine::ClassBuilder<clickscripteMenu>& c);
};

} // namespace game
