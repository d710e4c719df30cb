// A carousel: shows exactly one child of its own object at a time and steps through the
// children with a previous and a next button, each interactable only where a step is left.
#pragma once

#include "platform/core/Script.h"
#include "platform/core/ScriptClass.h"

namespace engine {
struct Button;
}

namespace game {

class SelectionGame : public engine::Script {
  public:
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    int currentCar = 0; // the index of the shown child

    // Creation: shows child 0.
    void awake() override;

    // Steps by `change` (bound as -1 on the previous button, +1 on the next) and shows that
    // child. Not clamped: a step past either end shows no child.
    void ChangeCar(int change);

    // Sets the two buttons for `index`, then shows child `index` and hides the others.
    void SelectCar(int index);

    static constexpr const char* kClassName = "SelectionGame";
    static void describe(engine::ClassBuilder<SelectionGame>& c);
};

} // namespace game
