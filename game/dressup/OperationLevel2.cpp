#include "game/dressup/OperationLevel2.h"

namespace game {

void OperationLevel2::describe(engine::ClassBuilder<OperationLevel2>& c) {
    describeStarplayAndDresses(c);
    describeAccessoryGroups(c);
    describeGateAndEntry(c, &ShowButtondone);
    describeAccessoryOperations(c);
    describeOutfitOperations(c);
}

} // namespace game
