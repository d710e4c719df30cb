/*
 * Snapshots seven item groups into the flags that ActiveOLevel3 later reads, with describe naming
 * the groups and update handing them to snapshotPass.
 */
#include "game/dressup/ActiveLevel3.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// No flower entry here, in update or in ActiveOLevel3; adding that group means changing the three
// together.
void ActiveLevel3::describe(engine::ClassBuilder<ActiveLevel3>& c) {
    describeRecordedGroup(c, "Dress", &ActiveLevel3::Dress, &Dressisactive);
    describeRecordedGroup(c, "hair", &ActiveLevel3::hair, &hairisactive);
    describeRecordedGroup(c, "socks", &ActiveLevel3::socks, &socksisactive);
    describeRecordedGroup(c, "Sunglasses", &ActiveLevel3::Sunglasses, &Sunglassesisactive);
    describeRecordedGroup(c, "Earrings", &ActiveLevel3::Earrings, &Earringsisactive);
    describeRecordedGroup(c, "jewelry", &ActiveLevel3::jewelry, &jewelryisactive);
    describeRecordedGroup(c, "bug", &ActiveLevel3::bug, &bugisactive);
}

// Objects come first and flags second in a pair: the objects are the source, the flags the place
// their state is kept.
void ActiveLevel3::update() {
    snapshotPass({{Earrings, Earringsisactive},
                  {jewelry, jewelryisactive},
                  {bug, bugisactive},
                  {Sunglasses, Sunglassesisactive},
                  {Dress, Dressisactive},
                  {hair, hairisactive},
                  {socks, socksisactive}});
}

} // namespace game
