/*
 * Runs the shared scene start and item taps of the dress-up scenes. Each tap hands its group, the
 * item number and a fresh operation to an ItemGroup toggle, which reads what is worn from the
 * objects' active flags. No tap raises the done-button counter.
 */
#include "game/dressup/DressupSceneScript.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"
#include "platform/fx/ParticleEffect.h"

namespace game {

DressupSceneScript::DressupSceneScript(int& showButtondone)
    : LevelSceneScript(showButtondone, kDressupThreshold) {}

void DressupSceneScript::start() {
    setActiveIfSet(transcationentree, true);
    if (Starplay) {
        Starplay->stop();
    }
    playSound(engine(), "music");
    // The counter is static in the derived class and outlives this object, so counts left from an
    // earlier visit would bring the done button too early.
    resetCounter();
}

void DressupSceneScript::Earringsclick(int k) {
    toggleItem(Earrings, k, operation());
}

void DressupSceneScript::jewelryclick(int k) {
    toggleItem(jewelry, k, operation());
}

void DressupSceneScript::Showstock(int k) {
    toggleSock(stock, k, operation());
}

void DressupSceneScript::bugclick(int k) {
    toggleItem(bug, k, operation());
}

void DressupSceneScript::Sunglassesclick(int k) {
    toggleItem(Sunglasses, k, operation());
}

void DressupSceneScript::hairclick(int k) {
    toggleItem(hair, k, operation());
}

void DressupSceneScript::Dressclick(int k) {
    toggleDress(Dress, k, operation());
}

} // namespace game
