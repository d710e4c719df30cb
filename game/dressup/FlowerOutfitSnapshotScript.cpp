/*
 * Each frame runs the base class's snapshot pass, then the one for the flowers.
 */
#include "game/dressup/FlowerOutfitSnapshotScript.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

void FlowerOutfitSnapshotScript::update() {
    OutfitSnapshotScript::update();
    snapshotPass({{flower, flowerisactive_}});
}

} // namespace game
