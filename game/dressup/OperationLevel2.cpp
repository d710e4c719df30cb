#include "game/dressup/OperationLevel2.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"

namespace game {

void OperationLevel2::describe(engine::ClassBuilder<OperationLevel2>& c) {
    using T = OperationLevel2;
    c.field("Starplay", &T::Starplay)
        .fields("Dress", &T::Dress)
        .fields("stock", &T::stock)
        .fields("hair", &T::hair)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug)
        .field("buttondone", &T::buttondone)
        .staticField("ShowButtondone", &ShowButtondone)
        .field("transcationentree", &T::transcationentree)
        .ops("Earrings", "click", 1, 6, &T::Earringsclick)
        .ops("jewelry", "click", 1, 6, &T::jewelryclick)
        .ops("Showstock", "", 1, 3, &T::Showstock)
        .ops("bug", "click", 1, 6, &T::bugclick)
        .ops("Sunglasses", "click", 1, 4, &T::Sunglassesclick)
        .ops("hair", "click", 1, 6, &T::hairclick)
        .ops("Dress", "click", 1, 12, &T::Dressclick)
        .plays({"music", "click"});
}

void OperationLevel2::start() {
    setActive(transcationentree, true);
    if (Starplay) {
        Starplay->stop();
    }
    playSound(engine(), "music");
    ShowButtondone = 0;
}

void OperationLevel2::update() {
    testGate(ShowButtondone, kDressupThreshold, buttondone);
}

ItemEffects OperationLevel2::effects() {
    return {engine(), Starplay};
}

void OperationLevel2::Earringsclick(int k) {
    toggleItem(Earrings, k, effects());
}

void OperationLevel2::jewelryclick(int k) {
    toggleItem(jewelry, k, effects());
}

void OperationLevel2::Showstock(int k) {
    toggleSock(stock, k, effects());
}

void OperationLevel2::bugclick(int k) {
    toggleItem(bug, k, effects());
}

void OperationLevel2::Sunglassesclick(int k) {
    toggleItem(Sunglasses, k, effects());
}

void OperationLevel2::hairclick(int k) {
    toggleItem(hair, k, effects());
}

void OperationLevel2::Dressclick(int k) {
    toggleDress(Dress, k, effects());
}

} // namespace game
