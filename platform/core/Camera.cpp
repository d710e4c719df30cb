#include "platform/core/Camera.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace engine {

Viewport Viewport::fit(Vec2 windowSize) {
    Viewport v;
    v.windowSize = windowSize;
    v.scale = std::min(windowSize.x / kDesignSize.x, windowSize.y / kDesignSize.y);
    v.offset = {(windowSize.x - kDesignSize.x * v.scale) / 2,
                (windowSize.y - kDesignSize.y * v.scale) / 2};
    return v;
}

namespace {
// The world point at the centre of the screen: where the camera stands.
Vec2 cameraCentre(const Camera& camera) {
    return camera.owner ? camera.owner->worldPosition() : Vec2{};
}
} // namespace

Vec2 Camera::screenToWorld(Vec2 screen, const Viewport& viewport) const {
    const Vec2 design = (screen - viewport.offset) * (1.0f / viewport.scale);
    return design - kDesignSize * 0.5f + cameraCentre(*this);
}

Vec2 Camera::worldToScreen(Vec2 world, const Viewport& viewport) const {
    const Vec2 design = world - cameraCentre(*this) + kDesignSize * 0.5f;
    return design * viewport.scale + viewport.offset;
}

} // namespace engine
