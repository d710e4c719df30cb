/*
 * Runs the make-up scene: item taps go to the plain group toggle, while the done button waits on a
 * static counter that Buttonpanel raises from outside. The inherited update tests that counter
 * every frame.
 */
#include "game/dressup/OperationLevel1.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"
#include "platform/fx/ParticleEffect.h"

namespace game {

// The base keeps a reference to the static counter: at 2 hits nothing shows, at 3 the done button
// appears and counting restarts from 0.
OperationLevel1::OperationLevel1() : LevelSceneScript(ShowButtondone, kMakeupThreshold) {}

void OperationLevel1::describe(engine::ClassBuilder<OperationLevel1>& c) {
    using T = OperationLevel1;
    describeStarplay(c);
    c.fields("lips", &T::lips)
        .fields("eyeshade", &T::eyeshade)
        .fields("blush", &T::blush)
        .fields("mascara", &T::mascara)
        .fields("eye", &T::eye);
    describeGateAndEntry(c, &ShowButtondone);
    // Operations run from 1 to 6 although each group has seven members, because item 0 is the bare
    // item.
    c.ops("blush", "click", 1, 6, &T::blushclick)
        .ops("eye", "click", 1, 6, &T::eyeclick)
        .ops("mascara", "click", 1, 6, &T::mascaraclick)
        .ops("lips", "click", 1, 6, &T::lipsclick)
        .ops("eyeshade", "click", 1, 6, &T::eyeshadeclick)
        .plays({"music", "click"});
}

// Unlike the dress-up scenes, the music starts and the counter is reset before the burst is
// stopped.
void OperationLevel1::start() {
    setActiveIfSet(transcationentree, true);
    playSound(engine(), "music");
    resetCounter();
    if (Starplay) {
        Starplay->stop();
    }
}

// With blush[3] inactive, blushclick(3) shows it and hides 0, 1, 2, 4, 5 and 6; a second tap hides
// 3 and shows 0.
void OperationLevel1::blushclick(int k) {
    toggleItem(blush, k, operation());
}

void OperationLevel1::eyeclick(int k) {
    toggleItem(eye, k, operation());
}

void OperationLevel1::mascaraclick(int k) {
    toggleItem(mascara, k, operation());
}

void OperationLevel1::lipsclick(int k) {
    toggleItem(lips, k, operation());
}

void OperationLevel1::eyeshadeclick(int k) {
    toggleItem(eyeshade, k, operation());
}

} // namespace game
