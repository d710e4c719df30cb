/*
 * Turns operations bound in scene data into scene load requests by name.
 */
#include "game/flow/forsceen.h"

#include "platform/core/Engine.h"

#include <string>

namespace game {

void forsceen::describe(engine::ClassBuilder<forsceen>& c) {
    c.op("ToMenu", &forsceen::ToMenu)
        .ops("ToLevel", "", 1, 8, &forsceen::ToLevel)
        .loads({"Menu", "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7",
                "Level8"});
}

void forsceen::ToMenu() {
    engine().requestLoad("Menu");
}

// ToLevel(3) requests "Level3"; n is not range-checked here, so the registered range 1 to 8 is the
// limit.
void forsceen::ToLevel(int n) {
    engine().requestLoad("Level" + std::to_string(n));
}

} // namespace game
