#include "game/dressup/OutfitReplay.h"

#include <cstddef>

namespace game {

namespace {

void replayItem(const ReplayedGroup& group, std::size_t k) {
    const bool choice = k != 0;
    setActive(group.items[k], true);
    if (choice) {
        setActive(group.items[0], false);
    }
    setActive(group.hands.withBareItem, !choice);
    setActive(group.hands.withChoice, choice);
}

} // namespace

void replayPass(std::initializer_list<ReplayedGroup> groups) {
    for (const ReplayedGroup& group : groups) {
        for (std::size_t k = 0; k < group.flags.size() && k < group.items.size(); ++k) {
            if (group.flags[k]) {
                replayItem(group, k);
            }
        }
    }
}

} // namespace game
