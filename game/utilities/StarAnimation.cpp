/*
 * Passes its animator to the shared trigger when the operation is called.
 */
#include "game/utilities/StarAnimation.h"

#include "game/utilities/AnimationTrigger.h"
#include "platform/fx/Animator.h" // describe registers an animator field

namespace game {

void StarAnimation::describe(engine::ClassBuilder<StarAnimation>& c) {
    c.field("goanime", &StarAnimation::goanime).op("StartAnime", &StarAnimation::StartAnime);
}

// An unset goanime does nothing, because triggerAnimation checks for null.
void StarAnimation::StartAnime() {
    triggerAnimation(goanime);
}

} // namespace game
