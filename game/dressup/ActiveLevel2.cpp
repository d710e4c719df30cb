/*
 * Takes the outfit snapshot that ActiveOLevel2 replays: describe ties eight item groups to their
 * flags by name, and update passes those groups and flags to snapshotPass.
 */
#include "game/dressup/ActiveLevel2.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// A group needs an entry here and another in update; with only this one it would be registered but
// left out of the snapshot.
void ActiveLevel2::describe(engine::ClassBuilder<ActiveLevel2>& c) {
    describeRecordedGroup(c, "Dress", &ActiveLevel2::Dress, &Dressisactive);
    describeRecordedGroup(c, "hair", &ActiveLevel2::hair, &hairisactive);
    describeRecordedGroup(c, "socks", &ActiveLevel2::socks, &socksisactive);
    describeRecordedGroup(c, "Sunglasses", &ActiveLevel2::Sunglasses, &Sunglassesisactive);
    describeRecordedGroup(c, "Earrings", &ActiveLevel2::Earrings, &Earringsisactive);
    describeRecordedGroup(c, "jewelry", &ActiveLevel2::jewelry, &jewelryisactive);
    describeRecordedGroup(c, "bug", &ActiveLevel2::bug, &bugisactive);
    describeRecordedGroup(c, "flower", &ActiveLevel2::flower, &flowerisactive);
}

// The list starts with Earrings where describe starts with Dress; what has to agree is the group
// and flags within a pair.
void ActiveLevel2::update() {
    snapshotPass({{Earrings, Earringsisactive},
                  {jewelry, jewelryisactive},
                  {bug, bugisactive},
                  {Sunglasses, Sunglassesisactive},
                  {Dress, Dressisactive},
                  {hair, hairisactive},
                  {socks, socksisactive},
                  {flower, flowerisactive}});
}

} // namespace game
