#include "game/dressup/OutfitSnapshot.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace game {

namespace {

// Item k becomes the one true flag of its group.
void record(std::span<bool> flags, std::size_t k) {
    std::fill(flags.begin(), flags.end(), false);
    flags[k] = true;
}

} // namespace

void snapshotPass(std::initializer_list<RecordedGroup> groups) {
    for (const RecordedGroup& group : groups) {
        for (std::size_t k = 0; k < group.items.size(); ++k) {
            const engine::SceneObject* item = group.items[k];
            if (item && item->activeSelf()) {
                record(group.flags, k);
            }
        }
    }
}

} // namespace game
