// The point test of 2D colliders: boxes and circles around their object's world position,
// with an offset, scaled with the object and its parents; edges count as inside.
#include "platform/core/Collider.h"

#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

namespace {

using engine::ColliderShape;
using engine::Vec2;

// Asks Collider2D::containsPoint about one world point in each row. The collider sits on a child
// object whose parent supplies the position and scale, so sizes and offsets are in the object's
// own units while the point is in world units. A row fills in the measure of its own shape and
// leaves the other at zero. The last test also moves the child away from its parent, to check that
// its position is scaled too.
struct ColliderCase {
    const char* name;
    ColliderShape shape;
    // Full width and height: {80, 40} reaches 40 and 20 from the centre, so the corner is at (140,
    // 220).
    Vec2 size;    // box
    float radius; // circle
    // Scaled before it is added: {0, 50} under scale 2 moves the centre from (100, 200) to (100,
    // 300).
    Vec2 offset;
    float parentScale;
    Vec2 point; // world
    bool inside;
};

class ColliderPoint : public testing::TestWithParam<ColliderCase> {};

// The object sits at world (100, 200), at the centre of its (scaled) parent.
TEST_P(ColliderPoint, ContainsPoint) {
    const auto& c = GetParam();
    engine::SceneObject parent("Parent");
    parent.transform.position = {100, 200};
    parent.transform.scale = c.parentScale;
    engine::SceneObject& object = parent.addChild("Panel");
    engine::Collider2D collider;
    collider.shape = c.shape;
    collider.size = c.size;
    collider.radius = c.radius;
    collider.offset = c.offset;
    // The collider is a local that no object holds, so its owner is set by hand; position and
    // scale come through it.
    collider.owner = &object;
    EXPECT_EQ(collider.containsPoint(c.point), c.inside);
}

// The diagonal rows tell a circle from its bounding box: 22 each way is about 31.1 from the
// centre, past radius 30, while 20 each way is about 28.3. Scale 2 puts the box edges at 180 and
// 240, and scale 0.5 cuts the radius to 15, between 114 and 116.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderPoint,
    testing::Values(
        ColliderCase{"BoxCentre", ColliderShape::Box, {80, 40}, 0, {}, 1, {100, 200}, true},
        ColliderCase{"BoxCorner", ColliderShape::Box, {80, 40}, 0, {}, 1, {140, 220}, true},
        ColliderCase{"BoxJustRight", ColliderShape::Box, {80, 40}, 0, {}, 1, {140.5f, 200}, false},
        ColliderCase{"BoxJustBelow", ColliderShape::Box, {80, 40}, 0, {}, 1, {100, 220.5f}, false},
        ColliderCase{"BoxOffset", ColliderShape::Box, {80, 40}, 0, {0, 100}, 1, {100, 300}, true},
        ColliderCase{"BoxOffsetLeavesCentre",
                     ColliderShape::Box,
                     {80, 40},
                     0,
                     {0, 100},
                     1,
                     {100, 200},
                     false},
        ColliderCase{"CircleEdge", ColliderShape::Circle, {}, 30, {}, 1, {130, 200}, true},
        ColliderCase{
            "CircleDiagonalOutside", ColliderShape::Circle, {}, 30, {}, 1, {122, 222}, false},
        ColliderCase{
            "CircleDiagonalInside", ColliderShape::Circle, {}, 30, {}, 1, {120, 220}, true},
        ColliderCase{
            "ScaledParentGrowsTheBox", ColliderShape::Box, {80, 40}, 0, {}, 2, {179, 239}, true},
        ColliderCase{
            "ScaledParentBoxEdge", ColliderShape::Box, {80, 40}, 0, {}, 2, {181, 200}, false},
        ColliderCase{"ScaledParentScalesTheOffset",
                     ColliderShape::Box,
                     {10, 10},
                     0,
                     {0, 50},
                     2,
                     {100, 300},
                     true},
        ColliderCase{"HalfScaledParentShrinksTheCircle",
                     ColliderShape::Circle,
                     {},
                     30,
                     {},
                     0.5f,
                     {116, 200},
                     false},
        ColliderCase{"HalfScaledParentCircleInside",
                     ColliderShape::Circle,
                     {},
                     30,
                     {},
                     0.5f,
                     {114, 200},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderPoint, ChildOfAScaledParentSitsAtItsScaledPosition) {
    engine::SceneObject parent("Parent");
    parent.transform.position = {40, 50};
    parent.transform.scale = 2;
    engine::SceneObject& object = parent.addChild("Panel");
    // The parent's scale applies before its position: 40 + 2 * 30 and 50 - 2 * 10.
    object.transform.position = {30, -10}; // world (100, 30)
    engine::Collider2D collider;
    collider.shape = ColliderShape::Circle;
    collider.radius = 5; // 10 in the world
    collider.owner = &object;
    // 9 from the centre, so inside only if the radius is scaled as well.
    EXPECT_TRUE(collider.containsPoint({109, 30}));
    // (70, 40) is where the centre would be if the child's position were added without the scale.
    EXPECT_FALSE(collider.containsPoint({70, 40})) << "unscaled position";
    EXPECT_FALSE(collider.containsPoint({111, 30}));
}

} // namespace
