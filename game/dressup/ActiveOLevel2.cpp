/*
 * Replays outfit 2 from ActiveLevel2's static record: update pairs eight item groups with its
 * flags for replayPass, and describe registers those groups plus hand2.
 */
#include "game/dressup/ActiveOLevel2.h"

#include "game/dressup/ActiveLevel2.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

// hand2 is registered apart from the groups because it has no recorded flags of its own.
void ActiveOLevel2::describe(engine::ClassBuilder<ActiveOLevel2>& c) {
    using T = ActiveOLevel2;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug)
        .fields("flower", &T::flower)
        .field("hand2", &T::hand2);
}

// hand2 hangs on the bug entry, so a recorded flower does not affect it, while a recorded bug
// choice hides it.
void ActiveOLevel2::update() {
    using Record = ActiveLevel2;
    replayPass({{Dress, Record::record.Dressisactive},
                {hair, Record::record.hairisactive},
                {socks, Record::record.socksisactive},
                {Sunglasses, Record::record.Sunglassesisactive},
                {Earrings, Record::record.Earringsisactive},
                {jewelry, Record::record.jewelryisactive},
                {bug, Record::record.bugisactive, {.withBareItem = hand2}},
                {flower, Record::record.flowerisactive}});
}

} // namespace game
