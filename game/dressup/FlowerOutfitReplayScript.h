// The replay script of the records with flowers (ActiveOLevel1 and 5, and ActiveOLevel2 and 4
// through BugHandOutfitReplayScript): the seven groups of OutfitReplayScript and, last, the
// flower group.
#pragma once

#include "game/dressup/OutfitReplayScript.h"

#include <array>

namespace game {

class FlowerOutfitReplayScript : public OutfitReplayScript {
  public:
    std::array<engine::SceneObject*, 4> flower{};

    // The replay pass, without hands.
    void update() override;

  protected:
    // `record` is the class-level record of the snapshot class that this class replays.
    explicit FlowerOutfitReplayScript(const FlowerOutfitRecord& record)
        : OutfitReplayScript(record), flowerisactive_(record.flowerisactive) {}

    // Registers the seven groups' object fields, then the flowers, for class T.
    template <class T> static void describeGroups(engine::ClassBuilder<T>& c) {
        OutfitReplayScript::describeGroups(c);
        c.fields("flower", &FlowerOutfitReplayScript::flower);
    }

    // The replay pass over the seven groups, then the flowers; `bugHands` follow the bug group,
    // `flowerHands` the flowers.
    void replay(FollowingHands bugHands = {}, FollowingHands flowerHands = {}) const;

  private:
    const std::array<bool, 4>& flowerisactive_;
};

} // namespace game
