/*
 * Ties the per-frame gate and the item operations to this script's own counter, burst and
 * unset-field reports.
 */
#include "game/dressup/LevelSceneScript.h"

#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"

namespace game {

void LevelSceneScript::update() {
    showDoneButtonWhenReached(showButtondone_, threshold_, buttondone);
}

ItemOperation LevelSceneScript::operation() {
    return {*this, Starplay, unsetReports_};
}

} // namespace game
