// The confirm button's script: each press counts towards the done buttons of all three
// dress-up scene classes at once, whichever of their scenes is loaded.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class showbuttonDone : public engine::Script {
  public:
    // Raises the ShowButtondone counters of OperationLevel2, OperationLevel22 and
    // OperationLevel11 by one, then plays "click".
    void showdone();

    static constexpr const char* kClassName = "showbuttonDone";
    static void describe(engine::ClassBuilder<showbuttonDone>& c);
};

} // namespace game
