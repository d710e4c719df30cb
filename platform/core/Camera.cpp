/*
 * Carries points between world and window in two steps, with design space in between; each step
 * has its inverse, and Camera's two methods only chain the free functions with themselves as the
 * camera.
 */
#include "platform/core/Camera.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace engine {

Viewport Viewport::fit(Vec2 windowSize) {
    Viewport v;
    v.windowSize = windowSize;
    // The smaller ratio wins, so the whole design screen fits and the spare room becomes bars: a
    // 1080 x 1280 window gives min(1.5, 1) = 1 and an offset of (180, 0).
    v.scale = std::min(windowSize.x / kDesignSize.x, windowSize.y / kDesignSize.y);
    v.offset = {(windowSize.x - kDesignSize.x * v.scale) / 2,
                (windowSize.y - kDesignSize.y * v.scale) / 2};
    return v;
}

namespace {
// The world point at the centre of the screen: where the camera stands.
Vec2 cameraCentre(const Camera* camera) {
    return camera && camera->owner ? camera->owner->worldPosition() : Vec2{};
}
} // namespace

Vec2 designToWindow(Vec2 design, const Viewport& viewport) {
    return design * viewport.scale + viewport.offset;
}

Vec2 windowToDesign(Vec2 window, const Viewport& viewport) {
    return (window - viewport.offset) * (1.0f / viewport.scale);
}

Vec2 worldToDesign(Vec2 world, const Camera* camera) {
    return world - cameraCentre(camera) + kDesignSize * 0.5f;
}

Vec2 designToWorld(Vec2 design, const Camera* camera) {
    return design - kDesignSize * 0.5f + cameraCentre(camera);
}

Vec2 Camera::screenToWorld(Vec2 screen, const Viewport& viewport) const {
    return designToWorld(windowToDesign(screen, viewport), this);
}

Vec2 Camera::worldToScreen(Vec2 world, const Viewport& viewport) const {
    return designToWindow(worldToDesign(world, this), viewport);
}

} // namespace engine
