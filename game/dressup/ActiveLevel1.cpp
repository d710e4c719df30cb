/*
 * Records which dress-up items are active by pairing eight groups of item objects with flags;
 * describe registers the pairs and update hands the same pairs to snapshotPass.
 */
#include "game/dressup/ActiveLevel1.h"

#include "game/dressup/OutfitSnapshot.h"

namespace game {

// The objects are given as pointers to members, so they belong to an instance, while the flags are
// given as plain addresses.
void ActiveLevel1::describe(engine::ClassBuilder<ActiveLevel1>& c) {
    describeRecordedGroup(c, "Dress", &ActiveLevel1::Dress, &Dressisactive);
    describeRecordedGroup(c, "hair", &ActiveLevel1::hair, &hairisactive);
    describeRecordedGroup(c, "socks", &ActiveLevel1::socks, &socksisactive);
    describeRecordedGroup(c, "Sunglasses", &ActiveLevel1::Sunglasses, &Sunglassesisactive);
    describeRecordedGroup(c, "Earrings", &ActiveLevel1::Earrings, &Earringsisactive);
    describeRecordedGroup(c, "jewelry", &ActiveLevel1::jewelry, &jewelryisactive);
    describeRecordedGroup(c, "bug", &ActiveLevel1::bug, &bugisactive);
    describeRecordedGroup(c, "flower", &ActiveLevel1::flower, &flowerisactive);
}

// Pairing happens inside the braces, so a crossed pair would file one group's state under another
// group's flags.
void ActiveLevel1::update() {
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
