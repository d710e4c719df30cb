#include "game/utilities/StarAnimation.h"

#include "game/utilities/AnimationTrigger.h"

namespace game {

void StarAnimation::describe(engine::ClassBuilder<StarAnimation>& c) {
    c.field("goanime", &StarAnimation::goanime).op("StartAnime", &StarAnimation::StartAnime);
}

void StarAnimation::StartAnime() {
    triggerAnimation(goanime);
}

} // namespace game
