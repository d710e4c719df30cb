// The menu's start button: counts presses into the progress counter that the map reads.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class startMenu : public engine::Script {
  public:
    // Adds 1 to OperationMenu::trmenu; no sound, no object change.
    void STarMEnuu();

    static constexpr const char* kClassName = "startMenu";
    static void describe(engine::ClassBuilder<startMenu>& c);
};

} // namespace game
