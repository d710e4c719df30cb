#include "game/utilities/foranimation.h"

#include "platform/fx/Animator.h"

namespace game {

void foranimation::describe(engine::ClassBuilder<foranimation>& c) {
    c.field("anime", &foranimation::anime).op("animestar", &foranimation::animestar);
}

void foranimation::animestar() {
    if (anime) {
        anime->setBool("istrue", true);
    }
}

} // namespace game
