/*
 * Feeds outfit record 5: describe registers eight item groups along with their flags, and update
 * passes the matching pairs to snapshotPass, leaving ActiveOLevel5 to read the result.
 */
#include "game/dressup/ActiveLevel5.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// A group's string, member and flags must name the same group, since the three are separate
// arguments that nothing in this call list cross-checks.
void ActiveLevel5::describe(engine::ClassBuilder<ActiveLevel5>& c) {
    describeRecordedGroup(c, "Dress", &ActiveLevel5::Dress, &Dressisactive);
    describeRecordedGroup(c, "hair", &ActiveLevel5::hair, &hairisactive);
    describeRecordedGroup(c, "socks", &ActiveLevel5::socks, &socksisactive);
    describeRecordedGroup(c, "Sunglasses", &ActiveLevel5::Sunglasses, &Sunglassesisactive);
    describeRecordedGroup(c, "Earrings", &ActiveLevel5::Earrings, &Earringsisactive);
    describeRecordedGroup(c, "jewelry", &ActiveLevel5::jewelry, &jewelryisactive);
    describeRecordedGroup(c, "bug", &ActiveLevel5::bug, &bugisactive);
    describeRecordedGroup(c, "flower", &ActiveLevel5::flower, &flowerisactive);
}

// The flags outlive the scene, so what the last pass wrote is what a later replay finds.
void ActiveLevel5::update() {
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
