#include "game/utilities/StarAnime.h"

#include "platform/fx/Animator.h"

namespace game {

void StarAnime::describe(engine::ClassBuilder<StarAnime>& c) {
    c.field("goanime", &StarAnime::goanime).op("StartAnime1", &StarAnime::StartAnime1);
}

void StarAnime::StartAnime1() {
    if (goanime) {
        goanime->setBool("istrue", true);
    }
}

} // namespace game
