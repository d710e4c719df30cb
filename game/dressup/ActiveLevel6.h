// Outfit record 6, which ActiveOLevel6 replays. An instance is a snapshot script
// (OutfitSnapshotScript) whose fields reference a dress-up character's items and which writes
// this class's record every frame. Seven groups, no flowers: 50 object fields and 50 flags.
// The record lives as long as the process and is never reset by a scene load.
#pragma once

#include "game/dressup/OutfitSnapshotScript.h"

namespace game {

class ActiveLevel6 : public OutfitSnapshotScript {
  public:
    static inline OutfitRecord record{};

    ActiveLevel6() : OutfitSnapshotScript(record) {}

    static constexpr const char* kClassName = "ActiveLevel6";
    static void describe(engine::ClassBuilder<ActiveLevel6>& c) { describeGroups(c, record); }
};

} // namespace game
