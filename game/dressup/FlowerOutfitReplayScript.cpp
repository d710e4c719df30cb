/*
 * Each frame replays the seven shared groups through the base class, then the flowers from their
 * recorded flags.
 */
#include "game/dressup/FlowerOutfitReplayScript.h"

namespace game {

void FlowerOutfitReplayScript::update() {
    replay();
}

void FlowerOutfitReplayScript::replay(FollowingHands bugHands, FollowingHands flowerHands) const {
    OutfitReplayScript::replay(bugHands);
    replayPass({{flower, flowerisactive_, flowerHands}});
}

} // namespace game
