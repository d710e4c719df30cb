/*
 * Plays "click" through the script's own engine and registers that operation, keeping no state
 * between presses.
 */
#include "game/audio/clickscripte.h"

#include "game/audio/SoundPlayer.h"

namespace game {

void clickscripte::clicksound() {
    playSound(engine(), "click");
}

void clickscripte::describe(engine::ClassBuilder<clickscripte>& c) {
    c.op("clicksound", &clickscripte::clicksound).plays({"click"});
}

} // namespace game
