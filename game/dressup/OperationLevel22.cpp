#include "game/dressup/OperationLevel22.h"

#include "game/dressup/ItemGroup.h"

namespace game {

// The hand after the dresses and the flowers after bug, in fields and in operations.
void OperationLevel22::describe(engine::ClassBuilder<OperationLevel22>& c) {
    using T = OperationLevel22;
    describeDressupScene(c, &ShowButtondone,
                         {.hands = [](engine::ClassBuilder<T>& b) { b.field("hand", &T::hand); },
                          .flower = &T::flower,
                          .Showflower = &T::Showflower});
}

void OperationLevel22::bugclick(int k) {
    toggleItemWithHand(bug, k, hand, operation());
}

void OperationLevel22::Showflower(int k) {
    toggleFlower(flower, k, operation());
}

} // namespace game
