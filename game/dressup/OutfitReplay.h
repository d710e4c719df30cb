// The replay pass that OutfitReplayScript runs for ActiveOLevel1..ActiveOLevel6: every frame
// each replay script puts the items recorded in its snapshot class's outfit record on a show
// character. It only shows: it never hides a choice, reads no object and writes no record.
#pragma once

#include "game/dressup/ItemGroup.h"

#include <initializer_list>
#include <span>

namespace game {

// Hand objects that follow a group: one shown with the bare item, one shown with a choice.
// Either may be null (the class has no such hand).
struct FollowingHands {
    engine::SceneObject* withBareItem = nullptr;
    engine::SceneObject* withChoice = nullptr;
};

// One replayed group: the show character's items, the record's flags for them, and its hands.
struct ReplayedGroup {
    Items items;
    std::span<const bool> flags;
    FollowingHands hands{};
};

// The replay pass, over the groups in the order given. For every true flag k: item k active,
// then (k from 1 up) item 0 inactive, then the hands: withBareItem active and withChoice
// inactive for k = 0, the other way round for a choice. A group without a true flag is left
// untouched, its hands included.
void replayPass(std::initializer_list<ReplayedGroup> groups);

} // namespace game
