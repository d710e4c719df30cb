// Button clicks: a click is a pointer-down and a pointer-up on the same button, which must be
// active in hierarchy and interactable when it goes down and when it comes up. While a layer
// above the scene (the advert overlay) takes the input, buttons take no clicks and a press
// made before it came up is dropped. The topmost
// button under the pointer (the last in scene order) takes it. A click runs the button's
// bindings in order. A release is tested where the pointer went up, and a release that ended
// an earlier press is handled before a press that came after it in the same frame.
#pragma once

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"

namespace engine {

class SceneObject;

class ButtonInput : public FrameSystem {
  public:
    // Turns this frame's pointer press and release into a click.
    void deliverInput(Engine& engine) override;

    // Forgets a press whose button goes with the scene.
    void sceneUnloading(Engine& engine) override;

    // The reader of "button" values (ButtonReader.h).
    void addPartReaders(std::vector<PartReader>& readers) const override;

    // The topmost active, interactable button whose rectangle holds the window point.
    static SceneObject* buttonAt(Engine& engine, Vec2 windowPoint);

    // The topmost active, interactable button that the back key presses (Button::back), or
    // null when the scene has none.
    static SceneObject* backButton(Engine& engine);

    // True when a back press does something here: a layer above the scene is up (the advert,
    // which closes) or the scene has a back button. Where it is not, back leaves the game (the
    // phone's back button closes the app, the browser lets the page go).
    static bool takesBack(Engine& engine);

    // The button held down since the press, or null.
    SceneObject* pressed() const { return pressed_; }

    // Runs a button's bindings in order, as a click does.
    static void click(Engine& engine, SceneObject& button);

  private:
    void press(Engine& engine, Vec2 windowPoint);
    void release(Engine& engine, Vec2 windowPoint);
    void setPressed(SceneObject* button);

    SceneObject* pressed_ = nullptr;
};

// True when a world point lies in the drawn rectangle of an object (its size, scaled).
bool rectContains(const SceneObject& object, Vec2 world);

} // namespace engine
