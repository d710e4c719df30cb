/*
 * Keeps the outfit that ActiveOLevel4 puts on its character: update gives snapshotPass eight
 * groups of objects with their flags, the same pairs that describe registers by name.
 */
#include "game/dressup/ActiveLevel4.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// The quoted names are separate from the C++ identifiers, so renaming a member leaves its
// registered name unchanged until the string is edited too.
void ActiveLevel4::describe(engine::ClassBuilder<ActiveLevel4>& c) {
    describeRecordedGroup(c, "Dress", &ActiveLevel4::Dress, &Dressisactive);
    describeRecordedGroup(c, "hair", &ActiveLevel4::hair, &hairisactive);
    describeRecordedGroup(c, "socks", &ActiveLevel4::socks, &socksisactive);
    describeRecordedGroup(c, "Sunglasses", &ActiveLevel4::Sunglasses, &Sunglassesisactive);
    describeRecordedGroup(c, "Earrings", &ActiveLevel4::Earrings, &Earringsisactive);
    describeRecordedGroup(c, "jewelry", &ActiveLevel4::jewelry, &jewelryisactive);
    describeRecordedGroup(c, "bug", &ActiveLevel4::bug, &bugisactive);
    describeRecordedGroup(c, "flower", &ActiveLevel4::flower, &flowerisactive);
}

// Flower is an ordinary pair here; the hand object that accompanies a group exists only on the
// replay side.
void ActiveLevel4::update() {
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
