// Outfit replay 1: every frame puts the outfit recorded in ActiveLevel1 on a show character
// (FlowerOutfitReplayScript), showing the recorded items and hiding the bare item of a group with a
// recorded choice; it never hides a choice. 56 fields. hand1 and hand2 follow the flowers (hand2
// holds a flower, hand1 is empty).
#pragma once

#include "game/dressup/ActiveLevel1.h"
#include "game/dressup/FlowerOutfitReplayScript.h"

namespace game {

class ActiveOLevel1 : public FlowerOutfitReplayScript {
  public:
    engine::SceneObject* hand1 = nullptr;
    engine::SceneObject* hand2 = nullptr;

    ActiveOLevel1() : FlowerOutfitReplayScript(ActiveLevel1::record) {}

    // The replay pass, with hand1 shown beside the bare flower and hand2 holding a choice.
    void update() override { replay({}, {.withBareItem = hand1, .withChoice = hand2}); }

    static constexpr const char* kClassName = "ActiveOLevel1";
    static void describe(engine::ClassBuilder<ActiveOLevel1>& c) {
        describeGroups(c);
        c.field("hand1", &ActiveOLevel1::hand1).field("hand2", &ActiveOLevel1::hand2);
    }
};

} // namespace game
