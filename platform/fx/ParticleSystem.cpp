/*
 * Moves the particle effects of active objects on by the frame time and starts the play-on-awake
 * ones; an object without an effect is passed over in both.
 */
#include "platform/fx/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/fx/ParticleReader.h"

namespace engine {

void ParticleSystem::advance(Engine& engine, float dt) {
    for (SceneObject* o : engine.objectsWith<ParticleEffect>()) {
        ParticleEffect* effect = o->part<ParticleEffect>();
        if (effect && o->activeInHierarchy()) {
            effect->advance(dt, o->worldPosition());
        }
    }
}

void ParticleSystem::objectAwoke(Engine&, SceneObject& object) {
    ParticleEffect* effect = object.part<ParticleEffect>();
    // The isEmitting() test keeps an effect that is already running from being played again.
    if (effect && effect->settings.playOnAwake && !effect->isEmitting()) {
        effect->play();
    }
}

void ParticleSystem::addPartReaders(std::vector<PartReader>& readers) const {
    readers.push_back(particleReader());
}

} // namespace engine
