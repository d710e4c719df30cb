#include "game/dressup/Buttonpanel.h"

#include "game/UnsetFields.h"
#include "game/audio/SoundPlayer.h"
#include "game/dressup/OperationLevel1.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"

namespace game {

void Buttonpanel::describe(engine::ClassBuilder<Buttonpanel>& c) {
    using T = Buttonpanel;
    c.field("gamecollider", &T::gamecollider)
        .field("cam", &T::cam)
        .field("buttoncuarrant", &T::buttoncuarrant)
        .field("buttonl", &T::buttonl)
        .field("button2", &T::button2)
        .field("button3", &T::button3)
        .field("button4", &T::button4)
        .field("lightcuarrant", &T::lightcuarrant)
        .field("light1", &T::light1)
        .field("light2", &T::light2)
        .field("light3", &T::light3)
        .field("light4", &T::light4)
        .setsItself({"cam"})
        .plays({"click"});
}

void Buttonpanel::start() {
    cam = engine().mainCamera();
}

// Only the frame in which the pointer goes down is tested: holding, dragging and releasing
// count nothing. The press is converted at depth 0 and only x and y are tested.
bool Buttonpanel::tappedThisFrame() const {
    engine::Pointer& pointer = engine().pointer();
    if (!pointer.wentDown() || !cam || !gamecollider) {
        return false;
    }
    const engine::Vec2 world = cam->screenToWorld(pointer.downPosition(), engine().viewport());
    return gamecollider->containsPoint(world);
}

// A hit counts also when this panel already shows its button and light, and whether or not an
// on-screen button took the same tap.
void Buttonpanel::update() {
    if (!tappedThisFrame()) {
        return;
    }
    setActiveIfSet(buttoncuarrant, true);
    setActiveIfSet(lightcuarrant, true);
    for (engine::SceneObject* other :
         {buttonl, button2, button3, button4, light1, light2, light3, light4}) {
        setActiveIfSet(other, false);
    }
    playSound(engine(), "click");
    OperationLevel1::ShowButtondone += 1;
}

} // namespace game
