// Where a player's tap can do something in the current frame: the buttons that would take a
// tap at their centre (active in hierarchy, interactable, bound to something, and topmost
// there), the tap areas that scripts test directly (2D colliders of active objects: the
// make-up tap panels), and, while a layer above the scene holds the input (the advert), the
// layer's tap targets (its close button). All in design space.
#pragma once

#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct TapTarget {
    engine::Vec2 centre;   // design pixels
    engine::Vec2 halfSize; // design pixels; taps land inside
    std::string path;      // the object, or the layer's name for it ("advert close button")
};

// The targets of this frame; while a layer holds the input, only the layer's.
std::vector<TapTarget> tapTargets(engine::Engine& engine);

} // namespace app
