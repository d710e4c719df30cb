#include "game/utilities/SelectionGame.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

void SelectionGame::describe(engine::ClassBuilder<SelectionGame>& c) {
    c.field("previousButton", &SelectionGame::previousButton)
        .field("nextButton", &SelectionGame::nextButton)
        .field("currentCar", &SelectionGame::currentCar)
        .opInt("ChangeCar", &SelectionGame::ChangeCar);
}

// The selection starts at child 0 on every creation, so currentCar does too: the shown child
// and the index the buttons step from stay the same.
void SelectionGame::awake() {
    currentCar = 0;
    SelectCar(0);
}

void SelectionGame::ChangeCar(int change) {
    currentCar += change;
    SelectCar(currentCar);
}

void SelectionGame::SelectCar(int index) {
    if (previousButton) {
        previousButton->setInteractable(index != 0);
    }
    if (nextButton) {
        nextButton->setInteractable(index != object().childCount() - 1);
    }
    // The count is read before each step: showing a child may wake scripts that change it.
    for (int position = 0; position < object().childCount(); ++position) {
        if (engine::SceneObject* child = object().child(position)) {
            child->setActive(position == index);
        }
    }
}

} // namespace game
