/*
 * Turns recorded flags into shown items, group by group, visiting only the indexes that both the
 * flags and the items have.
 */
#include "game/dressup/OutfitReplay.h"

#include <cstddef>

namespace game {

namespace {

void replayItem(const ReplayedGroup& group, std::size_t k) {
    const bool choice = k != 0;
    setActiveIfSet(group.items[k], true);
    if (choice) {
        setActiveIfSet(group.items[0], false);
    }
    setActiveIfSet(group.hands.withBareItem, !choice);
    setActiveIfSet(group.hands.withChoice, choice);
}

} // namespace

void replayPass(std::initializer_list<ReplayedGroup> groups) {
    for (const ReplayedGroup& group : groups) {
        // Ascending order matters: with flags 0 and 3 true, item 3 comes later and hides item 0
        // again.
        for (std::size_t k = 0; k < group.flags.size() && k < group.items.size(); ++k) {
            if (group.flags[k]) {
                replayItem(group, k);
            }
        }
    }
}

} // namespace game
