#include "platform/fx/AnimationSystem.h"

#include "platform/core/Engine.h"
#include "platform/fx/Animator.h"
#include "platform/fx/AnimatorReader.h"

namespace engine {

void AnimationSystem::advance(Engine& engine, float dt) {
    for (SceneObject* o : engine.objectsWith<Animator>()) {
        // A clip event earlier in the walk may have removed a part: asked again.
        Animator* animator = o->part<Animator>();
        if (!animator) {
            continue;
        }
        if (o->activeInHierarchy()) {
            animator->advance(dt);
        } else {
            animator->restartOnNextAdvance();
        }
    }
}

void AnimationSystem::addPartReaders(std::vector<PartReader>& readers) const {
    readers.push_back(animatorReader());
}

} // namespace engine
