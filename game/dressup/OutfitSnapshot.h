// The snapshot pass that OutfitSnapshotScript runs for ActiveLevel1..ActiveLevel6: every frame
// each snapshot script looks at which item of each of its groups is shown and writes that into
// its class's outfit record, one class-level flag per item (the Dressisactive0.. flags).
#pragma once

#include "game/dressup/ItemGroup.h"

#include <initializer_list>
#include <span>

namespace game {

// One recorded group of a snapshot script: its item objects and its class's flags for them.
struct RecordedGroup {
    Items items;
    std::span<bool> flags;
};

// The snapshot pass, over the groups in the order given and within a group from item 0 up: an
// item whose own active flag is set (whatever its parents) becomes the recorded item of its
// group, overwriting a lower-numbered one. A group without an active item keeps its record.
void snapshotPass(std::initializer_list<RecordedGroup> groups);

} // namespace game
