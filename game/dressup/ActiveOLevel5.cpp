/*
 * Applies the outfit in ActiveLevel5's record to this character's eight item groups through
 * replayPass; describe registers the groups and no hand objects.
 */
#include "game/dressup/ActiveOLevel5.h"

#include "game/dressup/ActiveLevel5.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

// Item order within a group has to match the snapshot's fields, because the record holds flags
// rather than objects.
void ActiveOLevel5::describe(engine::ClassBuilder<ActiveOLevel5>& c) {
    using T = ActiveOLevel5;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug)
        .fields("flower", &T::flower);
}

// Flower is paired like the other groups, with no companion object to show or hide.
void ActiveOLevel5::update() {
    using Record = ActiveLevel5;
    replayPass({{Dress, Record::record.Dressisactive},
                {hair, Record::record.hairisactive},
                {socks, Record::record.socksisactive},
                {Sunglasses, Record::record.Sunglassesisactive},
                {Earrings, Record::record.Earringsisactive},
                {jewelry, Record::record.jewelryisactive},
                {bug, Record::record.bugisactive},
                {flower, Record::record.flowerisactive}});
}

} // namespace game
