// Outfit record 5, which ActiveOLevel5 replays. An instance is a snapshot script
// (FlowerOutfitSnapshotScript) whose fields reference a dress-up character's items and which writes
// this class's record every frame. All eight groups: 54 object fields and 54 flags.
// The record lives as long as the process and is never reset by a scene load.
#pragma once

#include "game/dressup/FlowerOutfitSnapshotScript.h"

namespace game {

class ActiveLevel5 : public FlowerOutfitSnapshotScript {
  public:
    static inline FlowerOutfitRecord record{};

    ActiveLevel5() : FlowerOutfitSnapshotScript(record) {}

    static constexpr const char* kClassName = "ActiveLevel5";
    static void describe(engine::ClassBuilder<ActiveLevel5>& c) { describeGroups(c, record); }
};

} // namespace game
