#include "game/flow/OperationMenu.h"

namespace game {

bool& OperationMenu::levelFlag(int n) {
    static bool* const flags[] = {&level1isok, &level2isok, &level3isok, &level4isok,
                                  &level5isok, &level6isok, &level7isok};
    return *flags[n - 1];
}

void OperationMenu::describe(engine::ClassBuilder<OperationMenu>& c) {
    c.staticField("level1isok", &level1isok)
        .staticField("level2isok", &level2isok)
        .staticField("level3isok", &level3isok)
        .staticField("level4isok", &level4isok)
        .staticField("level5isok", &level5isok)
        .staticField("level6isok", &level6isok)
        .staticField("level7isok", &level7isok)
        .staticField("replay", &replay)
        .staticField("trmenu", &trmenu);
}

} // namespace game
