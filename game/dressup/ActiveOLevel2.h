// Outfit replay 2: every frame puts the outfit recorded in ActiveLevel2 on a show character
// (BugHandOutfitReplayScript), showing the recorded items and hiding the bare item of a group
// with a recorded choice; it never hides a choice. 55 fields. hand2 follows the bug items (shown
// with the bare item, hidden with a choice).
#pragma once

#include "game/dressup/ActiveLevel2.h"
#include "game/dressup/BugHandOutfitReplayScript.h"

namespace game {

class ActiveOLevel2 : public BugHandOutfitReplayScript {
  public:
    ActiveOLevel2() : BugHandOutfitReplayScript(ActiveLevel2::record) {}

    static constexpr const char* kClassName = "ActiveOLevel2";
    static void describe(engine::ClassBuilder<ActiveOLevel2>& c) { describeGroups(c); }
};

} // namespace game
