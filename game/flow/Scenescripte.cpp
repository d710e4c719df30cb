/*
 * Requests scene loads and records progress in the static fields of OperationMenu. Those fields
 * outlive the scene being left, which is how the map's next instance learns what was finished.
 */
#include "game/flow/Scenescripte.h"

#include "game/audio/SoundPlayer.h"
#include "game/flow/OperationMenu.h"
#include "platform/core/Engine.h"

namespace game {

void Scenescripte::describe(engine::ClassBuilder<Scenescripte>& c) {
    c.op("ToMain2", &Scenescripte::ToMain2)
        .op("ToMenu", &Scenescripte::ToMenu)
        .ops("ToMenuLevel", "", 1, 6, &Scenescripte::ToMenuLevel)
        .op("ToMenuLevel7", &Scenescripte::ToMenuLevel7)
        .op("ToLevel9", &Scenescripte::ToLevel9)
        .op("ToMenuReplay", &Scenescripte::ToMenuReplay)
        .plays({"click"})
        .loads({"Main2", "Menu", "Level7", "Level9"});
}

void Scenescripte::requestScene(const std::string& name) {
    engine().requestLoad(name);
}

void Scenescripte::click() {
    playSound(engine(), "click");
}

void Scenescripte::ToMain2() {
    requestScene("Main2");
    click();
}

void Scenescripte::ToMenu() {
    requestScene("Menu");
    click();
}

// Level 1 only raises its flag; levels 2 to 6 also count into trmenu and lower the flags of
// the levels below, from the highest down.
void Scenescripte::ToMenuLevel(int n) {
    requestScene("Menu");
    if (n >= 2) {
        OperationMenu::trmenu += 1;
    }
    // n must be 1 to 7, because levelFlag indexes its table unchecked; the registered operations
    // pass 1 to 6. For n = 3, level3isok becomes true, then level2isok and level1isok false; for n
    // = 1 the loop does not run.
    OperationMenu::levelFlag(n) = true;
    for (int lower = n - 1; lower >= 1; --lower) {
        OperationMenu::levelFlag(lower) = false;
    }
    click();
}

// Despite its name, this loads Level7 rather than the map and writes no progress.
void Scenescripte::ToMenuLevel7() {
    requestScene("Level7");
    click();
}

void Scenescripte::ToLevel9() {
    requestScene("Level9");
    click();
}

void Scenescripte::ToMenuReplay() {
    requestScene("Menu");
    OperationMenu::replay = true;
    // Lowers the flags of levels 6 to 1 only; level7isok and trmenu keep their values.
    for (int level = 6; level >= 1; --level) {
        OperationMenu::levelFlag(level) = false;
    }
    click();
}

} // namespace game
