#include "platform/core/ShownWhile.h"

#include "platform/core/Engine.h"

namespace engine {

void ShownWhile::apply(Engine& engine) {
    for (SceneObject* o : engine.objectsInOrder()) {
        if (o->shownWhile) {
            const bool shown = o->shownWhile->activeInHierarchy();
            if (o->activeSelf() != shown) {
                o->setActive(shown);
            }
        }
    }
}

void ShownWhile::advance(Engine& engine, float /*dt*/) {
    apply(engine);
}

void ShownWhile::sceneLoaded(Engine& engine) {
    apply(engine);
}

} // namespace engine
