// The one step of the animation trigger scripts (StarAnimation, StarAnime, foranimation): set
// the controller's "istrue" to true. Nothing in the game sets it back, so a trigger fires once.
#pragma once

namespace engine {
class Animator;
}

namespace game {

// Sets "istrue" of the controller to true; an unset controller is skipped.
void triggerAnimation(engine::Animator* animator);

} // namespace game
