/*
 * Tests whether a world point falls in an object's tap area, with offset, size and radius all
 * multiplied by the owner's world scale; the test itself applies no rotation.
 */
#include "platform/core/Collider.h"

#include "platform/core/SceneObject.h"

#include <cmath>

namespace engine {

bool Collider2D::containsPoint(Vec2 world) const {
    const float scale = owner ? owner->worldScale() : 1.0f;
    const Vec2 centre = (owner ? owner->worldPosition() : Vec2{}) + offset * scale;
    const Vec2 d = world - centre;
    if (shape == ColliderShape::Circle) {
        const float r = radius * scale;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    return std::fabs(d.x) <= size.x * scale / 2 && std::fabs(d.y) <= size.y * scale / 2;
}

} // namespace engine
