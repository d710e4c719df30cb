/*
 * Shows the outfit recorded by ActiveLevel3, pairing this character's seven item groups with that
 * class's flags and passing them to replayPass.
 */
#include "game/dressup/ActiveOLevel3.h"

#include "game/dressup/ActiveLevel3.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

// These are this character's own objects; only the flags come from the snapshot class.
void ActiveOLevel3::describe(engine::ClassBuilder<ActiveOLevel3>& c) {
    using T = ActiveOLevel3;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug);
}

// The record is static, so the replay needs no ActiveLevel3 instance in the scene.
void ActiveOLevel3::update() {
    using Record = ActiveLevel3;
    replayPass({{Dress, Record::record.Dressisactive},
                {hair, Record::record.hairisactive},
                {socks, Record::record.socksisactive},
                {Sunglasses, Record::record.Sunglassesisactive},
                {Earrings, Record::record.Earringsisactive},
                {jewelry, Record::record.jewelryisactive},
                {bug, Record::record.bugisactive}});
}

} // namespace game
