#include "game/utilities/StarAnime.h"

#include "game/utilities/AnimationTrigger.h"

namespace game {

void StarAnime::describe(engine::ClassBuilder<StarAnime>& c) {
    c.field("goanime", &StarAnime::goanime).op("StartAnime1", &StarAnime::StartAnime1);
}

void StarAnime::StartAnime1() {
    triggerAnimation(goanime);
}

} // namespace game
