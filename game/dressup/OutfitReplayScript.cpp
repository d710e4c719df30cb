/*
 * Pairs each item group with the flags of the same name in the record, for the replay pass to
 * apply.
 */
#include "game/dressup/OutfitReplayScript.h"

namespace game {

void OutfitReplayScript::update() {
    replay();
}

void OutfitReplayScript::replay(FollowingHands bugHands) const {
    // Only bug carries hands; the other groups leave both hand pointers null.
    replayPass({{Dress, record_.Dressisactive},
                {hair, record_.hairisactive},
                {socks, record_.socksisactive},
                {Sunglasses, record_.Sunglassesisactive},
                {Earrings, record_.Earringsisactive},
                {jewelry, record_.jewelryisactive},
                {bug, record_.bugisactive, bugHands}});
}

} // namespace game
