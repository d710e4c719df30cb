// The replay script that ActiveOLevel1..ActiveOLevel6 share: the seven groups (OutfitGroups) of
// a show character, and the replay pass that puts the outfit recorded in one snapshot class's
// record on them. The class hands this base the record of the snapshot class with its number.
#pragma once

#include "game/dressup/OutfitGroups.h"
#include "game/dressup/OutfitRecord.h"
#include "game/dressup/OutfitReplay.h"
#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace game {

class OutfitReplayScript : public engine::Script, public OutfitGroups {
  public:
    // The replay pass, without hands.
    void update() override;

  protected:
    // `record` is the class-level record of the snapshot class that this class replays.
    explicit OutfitReplayScript(const OutfitRecord& record) : record_(record) {}

    // Registers the seven groups' object fields for class T, in declared order (Dress0..).
    template <class T> static void describeGroups(engine::ClassBuilder<T>& c) {
        describeOutfitGroups(c);
    }

    // The replay pass over the seven groups, in declared order; `bugHands` follow the bug group.
    void replay(FollowingHands bugHands = {}) const;

  private:
    const OutfitRecord& record_;
};

} // namespace game
