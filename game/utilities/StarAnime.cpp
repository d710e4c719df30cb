/*
 * Does the same as StarAnimation, but is bound through StartAnime1.
 */
#include "game/utilities/StarAnime.h"

#include "game/utilities/AnimationTrigger.h"
#include "platform/fx/Animator.h" // describe registers an animator field

namespace game {

void StarAnime::describe(engine::ClassBuilder<StarAnime>& c) {
    c.field("goanime", &StarAnime::goanime).op("StartAnime1", &StarAnime::StartAnime1);
}

// The null check for goanime is in triggerAnimation.
void StarAnime::StartAnime1() {
    triggerAnimation(goanime);
}

} // namespace game
