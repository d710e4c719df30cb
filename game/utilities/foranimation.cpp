/*
 * Forwards its animator to the shared trigger, as the two star scripts do.
 */
#include "game/utilities/foranimation.h"

#include "game/utilities/AnimationTrigger.h"
#include "platform/fx/Animator.h" // describe registers an animator field

namespace game {

void foranimation::describe(engine::ClassBuilder<foranimation>& c) {
    c.field("anime", &foranimation::anime).op("animestar", &foranimation::animestar);
}

// An unset anime is skipped inside triggerAnimation.
void foranimation::animestar() {
    triggerAnimation(anime);
}

} // namespace game
