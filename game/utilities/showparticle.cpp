#include "game/utilities/showparticle.h"

#include "platform/core/Engine.h"

namespace game {

void showparticle::describe(engine::ClassBuilder<showparticle>& c) {
    c.field("particlelight", &showparticle::particlelight)
        .field("currentparticle", &showparticle::currentparticle)
        .field("canparticle1", &showparticle::canparticle1)
        // The copy made in the first frame; scene data leaves it unset.
        .setsItself({"currentparticle"});
}

void showparticle::start() {
    canparticle1 = true;
}

// The copy is a new root at (0, 0) with no rotation, so it does not follow any parent.
void showparticle::update() {
    if (!canparticle1) {
        return;
    }
    if (particlelight) {
        currentparticle = &engine().instantiate(*particlelight, {0, 0});
    }
    canparticle1 = false;
}

} // namespace game
