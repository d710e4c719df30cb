#include "game/flow/OperationMenu.h"

#include "game/UnsetFields.h"
#include "game/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"

namespace game {

namespace {

// A map object left unset by scene data is skipped; the other steps still run.
void show(engine::SceneObject* object) {
    setActiveIfSet(object, true);
}

void hide(engine::SceneObject* object) {
    setActiveIfSet(object, false);
}

// The pair a level belongs to: levels 1-2 are pair 1, ..., levels 7-8 pair 4.
int pairOf(int level) {
    return (level + 1) / 2;
}

} // namespace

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
        .staticField("trmenu", &trmenu)
        .field("transcationEntree", &OperationMenu::transcationEntree)
        .field("lockLevel1and2", &OperationMenu::lockLevel1and2)
        .field("lockLevel3and4", &OperationMenu::lockLevel3and4)
        .field("lockLevel5and6", &OperationMenu::lockLevel5and6)
        .field("lockLevel7and8", &OperationMenu::lockLevel7and8)
        .fields("lockBTlevel", &OperationMenu::lockBTlevel, 1)
        .fields("lightbt", &OperationMenu::lightbt, 1)
        .fields("Starplay", &OperationMenu::Starplay, 1)
        .plays({"music", "unlock"});
}

engine::SceneObject* OperationMenu::pairLock(int pair) const {
    switch (pair) {
    case 1:
        return lockLevel1and2;
    case 2:
        return lockLevel3and4;
    case 3:
        return lockLevel5and6;
    default:
        return lockLevel7and8;
    }
}

void OperationMenu::start() {
    show(transcationEntree);
    playSound(engine(), "music");
}

// Each block tests the flags as they stand when it is reached, so when several are true the
// later block wins for every object that two of them touch, and replay wins over all.
void OperationMenu::update() {
    counterBlock();
    for (int n = 1; n <= 7; ++n) {
        if (levelFlag(n)) {
            levelBlock(n);
        }
    }
    if (replay) {
        replayBlock();
    }
}

// The start button has been pressed at least once: level 1 is open. Later presses keep it
// open (trmenu only grows, so testing for exactly 1 would lock level 1 for good).
void OperationMenu::counterBlock() {
    if (trmenu >= 1) {
        hide(lockLevel1and2);
        show(star(1));
        hide(buttonLock(1));
        unlockOnce(CounterBlock);
    } else {
        hide(star(1));
    }
}

// Level n finished: the pairs and buttons up to level n + 1 open, the star of that pair shows
// (the stars below it go), and the light moves to level n + 1. The flag stays raised until a
// later navigation operation lowers it, so the map keeps the progress on every visit.
void OperationMenu::levelBlock(int n) {
    const int next = n + 1;
    for (int pair = 1; pair <= pairOf(next); ++pair) {
        hide(pairLock(pair));
    }
    for (int level = 1; level <= next; ++level) {
        hide(buttonLock(level));
    }
    show(star(pairOf(next)));
    unlockOnce(static_cast<Block>(FirstLevelBlock + n - 1));
    for (int pair = pairOf(next) - 1; pair >= 1; --pair) {
        hide(star(pair));
    }
    show(light(next));
    for (int level = 1; level <= n; ++level) {
        hide(light(level));
    }
}

// Every level open and no light on any button; the stars stay as the blocks before left them.
void OperationMenu::replayBlock() {
    for (int pair = 1; pair <= 4; ++pair) {
        hide(pairLock(pair));
    }
    for (int level = 1; level <= 8; ++level) {
        hide(buttonLock(level));
    }
    for (int level = 1; level <= 8; ++level) {
        hide(light(level));
    }
    unlockOnce(ReplayBlock);
}

void OperationMenu::unlockOnce(Block block) {
    if (!askedForUnlock_[block]) {
        askedForUnlock_[block] = true;
        playSound(engine(), "unlock");
    }
}

} // namespace game
