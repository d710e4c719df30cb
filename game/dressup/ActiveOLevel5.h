// Outfit replay 5: every frame puts the outfit recorded in ActiveLevel5 on a show character
// (FlowerOutfitReplayScript), showing the recorded items and hiding the bare item of a group with a
// recorded choice; it never hides a choice. 54 fields. No hand objects.
#pragma once

#include "game/dressup/ActiveLevel5.h"
#include "game/dressup/FlowerOutfitReplayScript.h"

namespace game {

class ActiveOLevel5 : public FlowerOutfitReplayScript {
  public:
    ActiveOLevel5() : FlowerOutfitReplayScript(ActiveLevel5::record) {}

    static constexpr const char* kClassName = "ActiveOLevel5";
    static void describe(engine::ClassBuilder<ActiveOLevel5>& c) { describeGroups(c); }
};

} // namespace game
