/*
 * Holds the shared step of the trigger scripts; repeated calls write the same value.
 */
#include "game/utilities/AnimationTrigger.h"

#include "platform/fx/Animator.h"

namespace game {

void triggerAnimation(engine::Animator* animator) {
    if (animator) {
        animator->setBool("istrue", true);
    }
}

} // namespace game
