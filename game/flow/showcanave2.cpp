/*
 * Offers two independent operations that only write active states, so repeating one gives the same
 * result.
 */
#include "game/flow/showcanave2.h"

#include "game/UnsetFields.h"
#include "platform/core/SceneObject.h"

namespace game {

void showcanave2::describe(engine::ClassBuilder<showcanave2>& c) {
    c.field("GMobject1", &showcanave2::GMobject1)
        .field("GMobject2", &showcanave2::GMobject2)
        .field("transcation1", &showcanave2::transcation1)
        .op("SHowcanave22", &showcanave2::SHowcanave22)
        .op("transcation", &showcanave2::transcation);
}

void showcanave2::SHowcanave22() {
    // The first panel goes inactive before the second goes active, so this method never has both
    // on.
    setActiveIfSet(GMobject1, false);
    setActiveIfSet(GMobject2, true);
}

void showcanave2::transcation() {
    setActiveIfSet(transcation1, false);
}

} // namespace game
