// A 2D collider part: the tap area of an object, a box or a circle around the object's
// world position (plus an offset), in design pixels.
#pragma once

#include "platform/core/Math.h"

namespace engine {

class SceneObject;

enum class ColliderShape { Box, Circle };

struct Collider2D {
    ColliderShape shape = ColliderShape::Box;
    Vec2 offset;      // from the object's world position, design pixels
    Vec2 size;        // box width and height, design pixels
    float radius = 0; // circle radius, design pixels
    SceneObject* owner = nullptr;

    // True when the world point lies inside the collider (edges included).
    bool containsPoint(Vec2 world) const;
};

} // namespace engine
