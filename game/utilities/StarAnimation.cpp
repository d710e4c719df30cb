#include "game/utilities/StarAnimation.h"

#include "platform/fx/Animator.h"

namespace game {

void StarAnimation::describe(engine::ClassBuilder<StarAnimation>& c) {
    c.field("goanime", &StarAnimation::goanime).op("StartAnime", &StarAnimation::StartAnime);
}

void StarAnimation::StartAnime() {
    if (goanime) {
        goanime->setBool("istrue", true);
    }
}

} // namespace game
