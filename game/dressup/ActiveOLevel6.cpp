/*
 * Replays ActiveLevel6's recorded outfit on seven item groups, which describe registers and update
 * pairs with the recorded flags for replayPass.
 */
#include "game/dressup/ActiveOLevel6.h"

#include "game/dressup/ActiveLevel6.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

// The list matches the groups ActiveLevel6 records, so a group added here also needs flags there.
void ActiveOLevel6::describe(engine::ClassBuilder<ActiveOLevel6>& c) {
    using T = ActiveOLevel6;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug);
}

// Record selects the outfit for the whole list, which keeps the pairs from mixing two records.
void ActiveOLevel6::update() {
    using Record = ActiveLevel6;
    replayPass({{Dress, Record::record.Dressisactive},
                {hair, Record::record.hairisactive},
                {socks, Record::record.socksisactive},
                {Sunglasses, Record::record.Sunglassesisactive},
                {Earrings, Record::record.Earringsisactive},
                {jewelry, Record::record.jewelryisactive},
                {bug, Record::record.bugisactive}});
}

} // namespace game
