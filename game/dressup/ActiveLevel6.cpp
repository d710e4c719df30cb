/*
 * Captures outfit 6 from seven item groups, without flowers; describe registers groups and flags,
 * update supplies the same pairs to snapshotPass, and ActiveOLevel6 reads them.
 */
#include "game/dressup/ActiveLevel6.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// Items are picked through the instance, but the flags are shared, so two instances running
// together would write to the same record.
void ActiveLevel6::describe(engine::ClassBuilder<ActiveLevel6>& c) {
    describeRecordedGroup(c, "Dress", &ActiveLevel6::Dress, &Dressisactive);
    describeRecordedGroup(c, "hair", &ActiveLevel6::hair, &hairisactive);
    describeRecordedGroup(c, "socks", &ActiveLevel6::socks, &socksisactive);
    describeRecordedGroup(c, "Sunglasses", &ActiveLevel6::Sunglasses, &Sunglassesisactive);
    describeRecordedGroup(c, "Earrings", &ActiveLevel6::Earrings, &Earringsisactive);
    describeRecordedGroup(c, "jewelry", &ActiveLevel6::jewelry, &jewelryisactive);
    describeRecordedGroup(c, "bug", &ActiveLevel6::bug, &bugisactive);
}

// A group dropped from this list would keep its old flags, because a scene load does not clear
// them.
void ActiveLevel6::update() {
    snapshotPass({{Earrings, Earringsisactive},
                  {jewelry, jewelryisactive},
                  {bug, bugisactive},
                  {Sunglasses, Sunglassesisactive},
                  {Dress, Dressisactive},
                  {hair, hairisactive},
                  {socks, socksisactive}});
}

} // namespace game
