// A UI button part: an image sprite that scripts can change, an interactable state, and the
// bindings that a click runs in order.
#pragma once

#include "platform/core/Part.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// One click binding: an operation of a script class on a target object, or on the class's
// live instance at click time when there is no target.
struct ButtonBinding {
    SceneObject* target = nullptr;
    std::string className;
    std::string operation;
    std::optional<int> argument; // for operations that take one integer
};

struct Button : Part {
    static constexpr PartTraits kPart{.name = "button", .fieldWord = "button"};

    bool interactable = true;
    // The phone's back button (Escape on a desktop) presses this button when it is the
    // topmost live one that says so (a scene's home button).
    bool back = false;
    std::vector<ButtonBinding> bindings;
    // True while the pointer holds this button down; only the renderer's press feedback reads
    // it (set by ButtonInput).
    bool held = false;

    // Changes the sprite the button shows (the owner's sprite).
    void setImage(const std::string& sprite);

    // The sprite the button shows.
    const std::string& image() const;

    // Sets whether the button takes clicks (a non-interactable one is drawn dimmed).
    void setInteractable(bool value) { interactable = value; }

    // Points the bindings at the copies of their targets (a template copied into the scene).
    void remapObjects(const ObjectRemap& remap);
};

} // namespace engine
