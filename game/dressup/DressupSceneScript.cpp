#include "game/dressup/DressupSceneScript.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"

namespace game {

void DressupSceneScript::start() {
    setActive(transcationentree, true);
    if (Starplay) {
        Starplay->stop();
    }
    playSound(engine(), "music");
    showButtondone_ = 0;
}

void DressupSceneScript::update() {
    testGate(showButtondone_, kDressupThreshold, buttondone);
}

ItemEffects DressupSceneScript::effects() {
    return {engine(), Starplay};
}

void DressupSceneScript::Earringsclick(int k) {
    toggleItem(Earrings, k, effects());
}

void DressupSceneScript::jewelryclick(int k) {
    toggleItem(jewelry, k, effects());
}

void DressupSceneScript::Showstock(int k) {
    toggleSock(stock, k, effects());
}

void DressupSceneScript::bugclick(int k) {
    toggleItem(bug, k, effects());
}

void DressupSceneScript::Sunglassesclick(int k) {
    toggleItem(Sunglasses, k, effects());
}

void DressupSceneScript::hairclick(int k) {
    toggleItem(hair, k, effects());
}

void DressupSceneScript::Dressclick(int k) {
    toggleDress(Dress, k, effects());
}

} // namespace game
