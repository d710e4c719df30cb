// The done-button gate of the level scenes: a class-level counter that confirm presses (or tap
// panel hits) raise, and a per-frame test that shows the done button once enough have come.
#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// Confirm presses that show the done button of a dress-up scene.
inline constexpr int kDressupThreshold = 5;

// Tap panel hits that show the done button of the make-up scene.
inline constexpr int kMakeupThreshold = 3;

// Once the counter has reached the threshold, shows the done button and starts counting again
// from 0. "Reached" and not "equals": two counts can arrive between two tests
// (two confirm buttons in one frame, a tap inside two panels), and a counter that skipped the
// threshold must not leave the player without a done button for the rest of the visit.
void showDoneButtonWhenReached(int& counter, int threshold, engine::SceneObject* doneButton);

} // namespace game
