/*
 * Shows a button's image through its owner's sprite; without an owner, setImage does nothing and
 * image() gives an empty name.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"

namespace engine {

void Button::setImage(const std::string& sprite) {
    if (owner) {
        owner->sprite = sprite;
    }
}

const std::string& Button::image() const {
    // Static because a reference to it is returned.
    static const std::string none;
    return owner ? owner->sprite : none;
}

void Button::remapObjects(const ObjectRemap& remap) {
    for (ButtonBinding& b : bindings) {
        b.target = remap(b.target);
    }
}

} // namespace engine
