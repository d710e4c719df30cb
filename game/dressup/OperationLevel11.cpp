#include "game/dressup/OperationLevel11.h"

#include "game/audio/SoundPlayer.h"
#include "game/dressup/CompletionGate.h"
#include "game/dressup/ItemGroup.h"
#include "platform/core/SceneObject.h"
#include "platform/fx/ParticleEffect.h"

namespace game {

void OperationLevel11::describe(engine::ClassBuilder<OperationLevel11>& c) {
    using T = OperationLevel11;
    c.field("Starplay", &T::Starplay)
        .fields("Dress", &T::Dress)
        .field("hand1", &T::hand1)
        .field("hand2", &T::hand2)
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

void OperationLevel11::start() {
    setActive(transcationentree, true);
    if (Starplay) {
        Starplay->stop();
    }
    playSound(engine(), "music");
    ShowButtondone = 0;
}

void OperationLevel11::update() {
    testGate(ShowButtondone, kDressupThreshold, buttondone);
}

ItemEffects OperationLevel11::effects() {
    return {engine(), Starplay};
}

void OperationLevel11::Earringsclick(int k) {
    toggleItem(Earrings, k, effects());
}

void OperationLevel11::jewelryclick(int k) {
    toggleItem(jewelry, k, effects());
}

void OperationLevel11::Showstock(int k) {
    toggleSock(stock, k, effects());
}

void OperationLevel11::bugclick(int k) {
    toggleItem(bug, k, effects());
}

void OperationLevel11::Showflower(int k) {
    toggleFlowerWithHands(flower, k, hand1, hand2, effects());
}

void OperationLevel11::Sunglassesclick(int k) {
    toggleItem(Sunglasses, k, effects());
}

void OperationLevel11::hairclick(int k) {
    toggleItem(hair, k, effects());
}

void OperationLevel11::Dressclick(int k) {
    toggleDress(Dress, k, effects());
}

} // namespace game
