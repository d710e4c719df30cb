/*
 * Shares the dress-up scene registration, handing it this class's own counter.
 */
#include "game/dressup/OperationLevel2.h"

namespace game {

void OperationLevel2::describe(engine::ClassBuilder<OperationLevel2>& c) {
    describeDressupScene(c, &ShowButtondone);
}

} // namespace game
