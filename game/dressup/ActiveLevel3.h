// Outfit record 3, which ActiveOLevel3 replays. An instance is a snapshot script
// (OutfitSnapshotScript) whose fields reference a dress-up character's items and which writes
// this class's record every frame. Seven groups, no flowers: 50 object fields and 50 flags.
// The record lives as long as the process and is never reset by a scene load.
#pragma once

#include "game/dressup/OutfitSnapshotScript.h"

namespace game {

class ActiveLevel3 : public OutfitSnapshotScript {
  public:
    static inline OutfitRecord record{};

    ActiveLevel3() : OutfitSnapshotScript(record) {}

    static constexpr const char* kClassName = "ActiveLevel3";
    static void describe(engine::ClassBuilder<ActiveLevel3>& c) { describeGroups(c, record); }
};

} // namespace game
