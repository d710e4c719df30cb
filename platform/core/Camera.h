// The scene camera: an orthographic 2D camera that shows design space, letterboxed into the
// window, and the one place that converts between the three spaces:
//   world  - design pixels around the camera (objects' positions)
//   design - design pixels from the top-left corner of the 720 x 1280 design screen
//   window - window pixels (the pointer), design space scaled and offset by the letterbox
// A null camera stands for a scene without one: a camera at the world origin.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Part.h"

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

struct Camera : Part {
    static constexpr PartTraits kPart{.name = "camera", .fieldWord = "camera"};

    bool main = false; // the scene's main camera

    // Converts a window point to the world point under it (depth is ignored).
    Vec2 screenToWorld(Vec2 screen, const Viewport& viewport) const;

    // Converts a world point to window pixels.
    Vec2 worldToScreen(Vec2 world, const Viewport& viewport) const;
};

// A design point in window pixels.
Vec2 designToWindow(Vec2 design, const Viewport& viewport);

// A window point in design pixels.
Vec2 windowToDesign(Vec2 window, const Viewport& viewport);

// The design point that shows a world point through a camera (or none).
Vec2 worldToDesign(Vec2 world, const Camera* camera);

// The world point shown at a design point through a camera (or none).
Vec2 designToWorld(Vec2 design, const Camera* camera);

} // namespace engine
