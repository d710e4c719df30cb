/*
 * Passes "click" to playSound on each click_sound call; describe registers the operation together
 * with that same sound name.
 */
#include "game/audio/clickscripteMenu.h"

#include "game/audio/SoundPlayer.h"

namespace game {

void clickscripteMenu::click_sound() {
    playSound(engine(), "click");
}

void clickscripteMenu::describe(engine::ClassBuilder<clickscripteMenu>& c) {
    c.op("click_sound", &clickscripteMenu::click_sound).plays({"click"});
}

} // namespace game
