#include "game/dressup/OperationLevel11.h"

#include "game/dressup/ItemGroup.h"

namespace game {

// The hands after the dresses and the flowers after bug, in fields and in operations.
void OperationLevel11::describe(engine::ClassBuilder<OperationLevel11>& c) {
    using T = OperationLevel11;
    describeStarplayAndDresses(c);
    c.field("hand1", &T::hand1).field("hand2", &T::hand2);
    describeAccessoryGroups(c);
    c.fields("flower", &T::flower);
    describeGateAndEntry(c, &ShowButtondone);
    describeAccessoryOperations(c);
    c.ops("Showflower", "", 1, 3, &T::Showflower);
    describeOutfitOperations(c);
}

void OperationLevel11::Showflower(int k) {
    toggleFlowerWithHands(flower, k, hand1, hand2, operation());
}

} // namespace game
