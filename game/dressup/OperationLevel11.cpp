#include "game/dressup/OperationLevel11.h"

#include "game/dressup/ItemGroup.h"

namespace game {

// The hands after the dresses and the flowers after bug, in fields and in operations.
void OperationLevel11::describe(engine::ClassBuilder<OperationLevel11>& c) {
    using T = OperationLevel11;
    describeDressupScene(c, &ShowButtondone,
                         {.hands =
                              [](engine::ClassBuilder<T>& b) {
                                  b.field("hand1", &T::hand1).field("hand2", &T::hand2);
                              },
                          .flower = &T::flower,
                          .Showflower = &T::Showflower});
}

void OperationLevel11::Showflower(int k) {
    toggleFlowerWithHands(flower, k, hand1, hand2, operation());
}

} // namespace game
