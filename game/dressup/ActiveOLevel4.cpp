/*
 * Puts ActiveLevel4's recorded outfit on a character: describe registers eight item groups and
 * hand2, and update matches the groups to the recorded flags for replayPass.
 */
#include "game/dressup/ActiveOLevel4.h"

#include "game/dressup/ActiveLevel4.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

// Registering hand2 only makes it a field; its link to the bug items is made in update.
void ActiveOLevel4::describe(engine::ClassBuilder<ActiveOLevel4>& c) {
    using T = ActiveOLevel4;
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

// With no withChoice named, a recorded bug choice brings no extra object into view; it only takes
// hand2 away.
void ActiveOLevel4::update() {
    using Record = ActiveLevel4;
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
