// The flower replay with a hand that follows the bug items (ActiveOLevel2 and ActiveOLevel4):
// hand2 is shown with the bare bug item and hidden while a bug choice is recorded.
#pragma once

#include "game/dressup/FlowerOutfitReplayScript.h"

namespace game {

class BugHandOutfitReplayScript : public FlowerOutfitReplayScript {
  public:
    engine::SceneObject* hand2 = nullptr;

    // The replay pass, with hand2 shown beside the bare bug item.
    void update() override { replay({.withBareItem = hand2}); }

  protected:
    // `record` is the class-level record of the snapshot class that this class replays.
    explicit BugHandOutfitReplayScript(const FlowerOutfitRecord& record)
        : FlowerOutfitReplayScript(record) {}

    // Registers the groups' object fields and the flowers, then hand2, for class T.
    template <class T> static void describeGroups(engine::ClassBuilder<T>& c) {
        FlowerOutfitReplayScript::describeGroups(c);
        c.field("hand2", &BugHandOutfitReplayScript::hand2);
    }
};

} // namespace game
