// Outfit replay 2: every frame puts the outfit recorded in ActiveLevel2 on a show character
// (FlowerOutfitReplayScript), showing the recorded items and hiding the bare item of a group with a
// recorded choice; it never hides a choice. 55 fields. hand2 follows the bug items (shown with the
// bare item, hidden with a choice).
#pragma once

#include "game/dressup/ActiveLevel2.h"
#include "game/dressup/FlowerOutfitReplayScript.h"

namespace game {

class ActiveOLevel2 : public FlowerOutfitReplayScript {
  public:
    engine::SceneObject* hand2 = nullptr;

    ActiveOLevel2() : FlowerOutfitReplayScript(ActiveLevel2::record) {}

    // The replay pass, with hand2 shown beside the bare bug item.
    void update() override { replay({.withBareItem = hand2}); }

    static void describe(engine::ClassBuilder<ActiveOLevel2>& c) {
        describeGroups(c);
        c.field("hand2", &ActiveOLevel2::hand2);
    }
};

} // namespace game
