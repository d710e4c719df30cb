// Outfit replay 4: every frame puts the outfit recorded in ActiveLevel4 on a show character
// (FlowerOutfitReplayScript), showing the recorded items and hiding the bare item of a group with a
// recorded choice; it never hides a choice. 55 fields. hand2 follows the bug items (shown with the
// bare item, hidden with a choice).
#pragma once

#include "game/dressup/ActiveLevel4.h"
#include "game/dressup/FlowerOutfitReplayScript.h"

namespace game {

class ActiveOLevel4 : public FlowerOutfitReplayScript {
  public:
    engine::SceneObject* hand2 = nullptr;

    ActiveOLevel4() : FlowerOutfitReplayScript(ActiveLevel4::record) {}

    // The replay pass, with hand2 shown beside the bare bug item.
    void update() override { replay({.withBareItem = hand2}); }

    static void describe(engine::ClassBuilder<ActiveOLevel4>& c) {
        describeGroups(c);
        c.field("hand2", &ActiveOLevel4::hand2);
    }
};

} // namespace game
