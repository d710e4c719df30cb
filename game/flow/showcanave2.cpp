#include "game/flow/showcanave2.h"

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
    if (GMobject1) {
        GMobject1->setActive(false);
    }
    if (GMobject2) {
        GMobject2->setActive(true);
    }
}

void showcanave2::transcation() {
    if (transcation1) {
        transcation1->setActive(false);
    }
}

} // namespace game
