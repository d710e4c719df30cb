/*
 * Increments a static counter, which outlives this script; StartHint hides its hint once the
 * counter is nonzero.
 */
#include "game/flow/startMenu.h"

#include "game/flow/OperationMenu.h"

namespace game {

void startMenu::describe(engine::ClassBuilder<startMenu>& c) {
    c.op("STarMEnuu", &startMenu::STarMEnuu);
}

void startMenu::STarMEnuu() {
    OperationMenu::trmenu += 1;
}

} // namespace game
