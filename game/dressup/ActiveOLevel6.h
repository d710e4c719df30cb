// Outfit replay 6: every frame puts the outfit recorded in ActiveLevel6 on a show character
// (OutfitReplayScript), showing the recorded items and hiding the bare item of a group with a
// recorded choice; it never hides a choice. 50 fields. No flowers, no hand objects.
#pragma once

#include "game/dressup/ActiveLevel6.h"
#include "game/dressup/OutfitReplayScript.h"

namespace game {

class ActiveOLevel6 : public OutfitReplayScript {
  public:
    ActiveOLevel6() : OutfitReplayScript(ActiveLevel6::record) {}

    static constexpr const char* kClassName = "ActiveOLevel6";
    static void describe(engine::ClassBuilder<ActiveOLevel6>& c) { describeGroups(c); }
};

} // namespace game
