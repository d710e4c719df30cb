#include "game/dressup/OperationLevel22.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"

namespace game {

void OperationLevel22::describe(engine::ClassBuilder<OperationLevel22>& c) {
    using T = OperationLevel22;
    c.field("Starplay", &T::Starplay)
        .fields("Dress", &T::Dress)
        .field("hand", &T::hand)
        .fields("stock", &T::stock)
        .fields("hair", &T::hair)
        .fields("Sunglasses", &T::Sunglasses)
        .fields("Earrings", &T::Earrings)
        .fields("jewelry", &T::jewelry)
        .fields("bug", &T::bug)
        .fields("flower", &T::flower)
        .field("buttondone", &T::buttondone)
        .staticField("ShowButtondone", &ShowButtondone)
        .field("transcationentree", &T::transcationentree)
        .ops("Earrings", "click", 1, 6, &T::Earringsclick)
        .ops("jewelry", "click", 1, 6, &T::jewelryclick)
        .ops("Showstock", "", 1, 3, &T::Showstock)
        .ops("bug", "click", 1, 6, &T::bugclick)
        .ops("Showflower", "", 1, 3, &T::Showflower)
        .ops("Sunglasses", "click", 1, 4, &T::Sunglassesclick)
        .ops("hair", "click", 1, 6, &T::hairclick)
        .ops("Dress", "click", 1, 12, &T::Dressclick)
        .plays({"music", "click"});
}

void OperationLevel22::start() {
    setActive(transcationentree, true);
    if (Starplay) {
        Starplay->stop();
    }
    playSound(engine(), "music");
    ShowButtondone = 0;
}

void OperationLevel22::update() {
    testGate(ShowButtondone, kDressupThreshold, buttondone);
}

ItemEffects OperationLevel22::effects() {
    return {engine(), Starplay};
}

void OperationLevel22::Earringsclick(int k) {
    toggleItem(Earrings, k, effects());
}

void OperationLevel22::jewelryclick(int k) {
    toggleItem(jewelry, k, effects());
}

void OperationLevel22::Showstock(int k) {
    toggleSock(stock, k, effects());
}

void OperationLevel22::bugclick(int k) {
    toggleItemWithHand(bug, k, hand, effects());
}

void OperationLevel22::Showflower(int k) {
    toggleFlower(flower, k, effects());
}

void OperationLevel22::Sunglassesclick(int k) {
    toggleItem(Sunglasses, k, effects());
}

void OperationLevel22::hairclick(int k) {
    toggleItem(hair, k, effects());
}

void OperationLevel22::Dressclick(int k) {
    toggleDress(Dress, k, effects());
}

} // namespace game
