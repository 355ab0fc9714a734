#pragma once

#include <cmath>
#include <type_traits>

namespace zizovu {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// A point or a distance, in points. y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Any mix of numbers can stand in braces.
    constexpr Vec2(Arithmetic auto x, Arithmetic auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto width, Arithmetic auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height))
    {
    }

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin; ///< The lower left corner.
    Size size;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return origin.x + size.width; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
};

/// Edges count as inside.
constexpr bool rectContainsPoint(Vec2 point, const Rect& rect)
{
    return point.x >= rect.origin.x && point.x <= rect.right() && point.y >= rect.origin.y && point.y <= rect.top();
}

inline float distance(Vec2 from, Vec2 to)
{
    return (to - from).length();
}

/// The direction in degrees, in (0, 360]; 0 for the zero vector.
float getAngle(Vec2 direction);
float getAngleTo(Vec2 from, Vec2 to);

} // namespace zizovu
