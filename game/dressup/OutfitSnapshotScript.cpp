#include "game/dressup/OutfitSnapshotScript.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// Groups do not interact, so this order (the authored one) does not change the record.
void OutfitSnapshotScript::update() {
    snapshotPass({{Earrings, record_.Earringsisactive},
                  {jewelry, record_.jewelryisactive},
                  {bug, record_.bugisactive},
                  {Sunglasses, record_.Sunglassesisactive},
                  {Dress, record_.Dressisactive},
                  {hair, record_.hairisactive},
                  {socks, record_.socksisactive}});
}

} // namespace game
