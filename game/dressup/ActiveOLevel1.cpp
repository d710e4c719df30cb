/*
 * Dresses a show character from the outfit held by ActiveLevel1: describe registers eight item
 * groups and two hands, and update pairs the groups with the recorded flags for replayPass.
 */
#include "game/dressup/ActiveOLevel1.h"

#include "game/dressup/ActiveLevel1.h"
#include "game/dressup/OutfitReplay.h"

namespace game {

// Groups go through fields and the two single hand objects through field.
void ActiveOLevel1::describe(engine::ClassBuilder<ActiveOLevel1>& c) {
    using T = ActiveOLevel1;
    c.fields("Dress", &T::Dress)
        .fields("hair", &T::hair)
        .fields("socks", &T::socks)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug)
        .fields("flower", &T::flower)
        .field("hand1", &T::hand1)
        .field("hand2", &T::hand2);
}

// Only the flower entry names hands. C++20 designators must follow declaration order, so
// withBareItem stays before withChoice.
void ActiveOLevel1::update() {
    using Record = ActiveLevel1;
    replayPass(
        {{Dress, Record::record.Dressisactive},
         {hair, Record::record.hairisactive},
         {socks, Record::record.socksisactive},
         {Sunglasses, Record::record.Sunglassesisactive},
         {Earrings, Record::record.Earringsisactive},
         {jewelry, Record::record.jewelryisactive},
         {bug, Record::record.bugisactive},
         {flower, Record::record.flowerisactive, {.withBareItem = hand1, .withChoice = hand2}}});
}

} // namespace game
