/*
 * Two independent operations each pass one fixed name to playSound; describe registers both and
 * declares the same names, "take" and "next".
 */
#include "game/audio/takesound.h"

#include "game/audio/SoundPlayer.h"

namespace game {

void takesound::Takeksound() {
    playSound(engine(), "take");
}

void takesound::nextsound() {
    playSound(engine(), "next");
}

void takesound::describe(engine::ClassBuilder<takesound>& c) {
    c.op("Takeksound", &takesound::Takeksound)
        .op("nextsound", &takesound::nextsound)
        .plays({"take", "next"});
}

} // namespace game
