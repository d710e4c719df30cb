#include "platform/fx/AnimationSystem.h"

#include "platform/core/Engine.h"
#include "platform/fx/AnimatorReader.h"

namespace engine {

void AnimationSystem::advance(Engine& engine, float dt) {
    for (SceneObject* o : engine.objectsInOrder()) {
        if (!o->animator) {
            continue;
        }
        if (o->activeInHierarchy()) {
            o->animator->advance(dt);
        } else {
            o->animator->restartOnNextAdvance();
        }
    }
}

void AnimationSystem::addPartReaders(std::vector<PartReader>& readers) const {
    readers.push_back(animatorReader());
}

} // namespace engine
