#include "platform/fx/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/fx/ParticleReader.h"

namespace engine {

void ParticleSystem::advance(Engine& engine, float dt) {
    for (SceneObject* o : engine.objectsInOrder()) {
        if (o->particles && o->activeInHierarchy()) {
            o->particles->advance(dt, o->worldPosition());
        }
    }
}

void ParticleSystem::addPartReaders(std::vector<PartReader>& readers) const {
    readers.push_back(particleReader());
}

} // namespace engine
