/*
 * Requests one sound at scene start; describe declares the same sound name.
 */
#include "game/flow/operationMain.h"

#include "game/audio/SoundPlayer.h"

namespace game {

void operationMain::describe(engine::ClassBuilder<operationMain>& c) {
    c.plays({"music"});
}

void operationMain::start() {
    playSound(engine(), "music");
}

} // namespace game
