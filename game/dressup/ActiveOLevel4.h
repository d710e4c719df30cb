// Outfit replay 4: every frame puts the outfit recorded in ActiveLevel4 on a show character
// (BugHandOutfitReplayScript), showing the recorded items and hiding the bare item of a group
// with a recorded choice; it never hides a choice. 55 fields. hand2 follows the bug items (shown
// with the bare item, hidden with a choice).
#pragma once

#include "game/dressup/ActiveLevel4.h"
#include "game/dressup/BugHandOutfitReplayScript.h"

namespace game {

class ActiveOLevel4 : public BugHandOutfitReplayScript {
  public:
    ActiveOLevel4() : BugHandOutfitReplayScript(ActiveLevel4::record) {}

    static constexpr const char* kClassName = "ActiveOLevel4";
    static void describe(engine::ClassBuilder<ActiveOLevel4>& c) { describeGroups(c); }
};

} // namespace game
