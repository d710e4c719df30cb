/*
 * Turns the frame's pointer and back-key state into button clicks. deliverInput first lets a layer
 * take the input, then handles back, then the pointer: press remembers the topmost button in
 * pressed_, and release clicks it if the same button is still topmost under the pointer. Each
 * change of pressed_ goes through setPressed, which keeps the buttons' held flags in step with it.
 */
#include "platform/ui/ButtonInput.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonReader.h"

#include <cmath>

namespace engine {

bool rectContains(const SceneObject& object, Vec2 world) {
    const Vec2 centre = object.worldPosition();
    const float scale = object.worldScale();
    // Half the scaled size each way, edges included: a width of 100 at scale 2 reaches 100 units
    // to either side of the centre.
    return std::fabs(world.x - centre.x) <= object.transform.size.x * scale / 2 &&
           std::fabs(world.y - centre.y) <= object.transform.size.y * scale / 2;
}

namespace {

Vec2 toWorld(Engine& engine, Vec2 windowPoint) {
    return designToWorld(windowToDesign(windowPoint, engine.viewport()), engine.mainCamera());
}
} // namespace

SceneObject* ButtonInput::buttonAt(Engine& engine, Vec2 windowPoint) {
    const Vec2 world = toWorld(engine, windowPoint);
    SceneObject* top = nullptr;
    for (SceneObject* o : engine.objectsWith<Button>()) {
        const Button* button = o->part<Button>();
        if (button->interactable && o->activeInHierarchy() && rectContains(*o, world)) {
            top = o; // later in scene order is drawn on top
        }
    }
    return top;
}

SceneObject* ButtonInput::backButton(Engine& engine) {
    SceneObject* top = nullptr;
    for (SceneObject* o : engine.objectsWith<Button>()) {
        const Button* button = o->part<Button>();
        if (button->back && button->interactable && o->activeInHierarchy()) {
            top = o;
        }
    }
    return top;
}

bool ButtonInput::takesBack(Engine& engine) {
    return engine.layerHoldsInput() || backButton(engine) != nullptr;
}

void ButtonInput::click(Engine& engine, SceneObject& button) {
    // Copy: a binding may change the button (e.g. its image) while the list runs.
    const auto bindings = button.part<Button>()->bindings;
    for (const auto& b : bindings) {
        // A slot with neither target nor class name, as the reader first creates it, is passed
        // over.
        if (b.target) {
            engine.callOperation(*b.target, b.className, b.operation, b.argument);
        } else if (!b.className.empty()) {
            engine.callLiveOperation(b.className, b.operation, b.argument);
        }
    }
}

void ButtonInput::deliverInput(Engine& engine) {
    // Taken even while a layer holds the input, so a back press never waits for a later frame.
    const bool back = engine.takeBackPress();
    if (engine.inputTakenByLayer()) {
        setPressed(nullptr);
        return;
    }
    if (back) {
        if (SceneObject* home = backButton(engine)) {
            click(engine, *home);
        }
    }
    const Pointer& pointer = engine.pointer();
    // With A held, an up and then a new down on B in one frame must click A first. Pressing B
    // first would overwrite A in pressed_, and the release would then lose both.
    if (pointer.wentUp() && pointer.wentUpBeforeDown()) {
        release(engine, pointer.upPosition());
    }
    if (pointer.wentDown()) {
        press(engine, pointer.downPosition());
    }
    if (pointer.wentUp() && !pointer.wentUpBeforeDown()) {
        release(engine, pointer.upPosition());
    }
}

void ButtonInput::press(Engine& engine, Vec2 windowPoint) {
    setPressed(buttonAt(engine, windowPoint));
}

void ButtonInput::release(Engine& engine, Vec2 windowPoint) {
    SceneObject* pressed = pressed_;
    // Cleared before the click, so the bindings run with no button held.
    setPressed(nullptr);
    // The second lookup checks everything again: a button that was disabled, hidden or covered
    // since the press gets no click.
    if (pressed && buttonAt(engine, windowPoint) == pressed) {
        click(engine, *pressed);
    }
}

void ButtonInput::setPressed(SceneObject* button) {
    if (Button* was = pressed_ ? pressed_->part<Button>() : nullptr) {
        was->held = false;
    }
    pressed_ = button;
    if (pressed_) {
        pressed_->part<Button>()->held = true;
    }
}

void ButtonInput::sceneUnloading(Engine&) {
    // Must happen while the object still exists, because setPressed reads the old button to clear
    // its flag.
    setPressed(nullptr);
}

void ButtonInput::addPartReaders(std::vector<PartReader>& readers) const {
    readers.push_back(buttonReader());
}

} // namespace engine
