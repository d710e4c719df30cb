#include "game/dressup/FlowerOutfitSnapshotScript.h"

namespace game {

void FlowerOutfitSnapshotScript::update() {
    OutfitSnapshotScript::update();
    snapshotPass({{flower, flowerisactive_}});
}

} // namespace game
