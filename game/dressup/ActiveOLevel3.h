// Outfit replay 3: every frame puts the outfit recorded in ActiveLevel3 on a show character
// (OutfitReplayScript), showing the recorded items and hiding the bare item of a group with a
// recorded choice; it never hides a choice. 50 fields. No flowers, no hand objects.
#pragma once

#include "game/dressup/ActiveLevel3.h"
#include "game/dressup/OutfitReplayScript.h"

namespace game {

class ActiveOLevel3 : public OutfitReplayScript {
  public:
    ActiveOLevel3() : OutfitReplayScript(ActiveLevel3::record) {}

    static constexpr const char* kClassName = "ActiveOLevel3";
    static void describe(engine::ClassBuilder<ActiveOLevel3>& c) { describeGroups(c); }
};

} // namespace game
