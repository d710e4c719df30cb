#include "platform/fx/ParticleSystem.h"

#include "platform/core/Engine.h"

namespace engine {

void ParticleSystem::advance(Engine& engine, float dt) {
    for (SceneObject* o : engine.objectsInOrder()) {
        if (o->particles && o->activeInHierarchy()) {
            o->particles->advance(dt, o->worldPosition());
        }
    }
}

} // namespace engine
