// Small value types of design space. Design space is 720 x 1280 design pixels (portrait);
// world space uses the same units with the origin at the centre of the screen, y pointing down.
#pragma once

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Width and height of design space in design pixels.
inline constexpr Vec2 kDesignSize{720, 1280};

} // namespace engine
