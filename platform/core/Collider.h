// A 2D collider part: the tap area of an object, a box or a circle around the object's
// world position (plus an offset), in design pixels.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Part.h"

namespace engine {

class SceneObject;

enum class ColliderShape { Box, Circle };

struct Collider2D : Part {
    static constexpr PartTraits kPart{.name = "2D collider", .fieldWord = "collider"};

    ColliderShape shape = ColliderShape::Box;
    Vec2 offset;      // from the object's world position, design pixels
    Vec2 size;        // box width and height, design pixels
    float radius = 0; // circle radius, design pixels

    // True when the world point lies inside the collider (edges included).
    bool containsPoint(Vec2 world) const;
};

} // namespace engine
