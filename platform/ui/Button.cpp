#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"

namespace engine {

void Button::setImage(const std::string& sprite) {
    if (owner) {
        owner->sprite = sprite;
    }
}

const std::string& Button::image() const {
    static const std::string none;
    return owner ? owner->sprite : none;
}

} // namespace engine
