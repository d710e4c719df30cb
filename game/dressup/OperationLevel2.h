// The main script of a dress-up scene without flowers: the shared dress-up scene script
// (DressupSceneScript) as it stands, with one button operation per choosable item (the item
// group rule, with the dress and sock variants), the scene start, and the dress-up completion
// gate of this class.
#pragma once

#include "game/dressup/DressupSceneScript.h"

namespace game {

class OperationLevel2 : public DressupSceneScript {
  public:
    static inline int ShowButtondone = 0; // confirm presses since the last reveal

    OperationLevel2() : DressupSceneScript(ShowButtondone) {}

    static constexpr const char* kClassName = "OperationLevel2";
    static void describe(engine::ClassBuilder<OperationLevel2>& c);
};

} // namespace game
