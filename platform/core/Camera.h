// The scene camera: an orthographic 2D camera that shows design space, letterboxed into the
// window. Screen points are window pixels; world points are design pixels around the centre.
#pragma once

#include "platform/core/Math.h"

namespace engine {

class SceneObject;

// Where design space sits in the window: the letterbox.
struct Viewport {
    Vec2 windowSize = kDesignSize; // window pixels
    Vec2 offset;                   // top-left of design space in window pixels
    float scale = 1;               // window pixels per design pixel

    // The letterbox that fits design space into a window of this size, centred.
    static Viewport fit(Vec2 windowSize);
};

struct Camera {
    bool main = false; // the scene's main camera
    SceneObject* owner = nullptr;

    // Converts a window point to the world point under it (depth is ignored).
    Vec2 screenToWorld(Vec2 screen, const Viewport& viewport) const;

    // Converts a world point to window pixels.
    Vec2 worldToScreen(Vec2 world, const Viewport& viewport) const;
};

} // namespace engine
