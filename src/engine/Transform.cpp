/*
 * Builds, measures and inverts transforms made of a 2x2 matrix and an offset.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <numbers>

namespace zizovu {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Scales first, then turns: at 90 degrees, (1, 0) goes to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position};
}

Rect Transform::bounds(const Rect& rect) const
{
    const auto [width, height] = rect.size;
    const Size size{std::abs(a * width) + std::abs(c * height), std::abs(b * width) + std::abs(d * height)};
    return {apply(rect.centre()) - size.centre(), size};
}

Transform Transform::inverse() const
{
    constexpr float far_away = 1e9;
    const float determinant = a * d - b * c;
    // A transform that flattens its input has no inverse, so every point is sent far away instead.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, {far_away, far_away}};
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // The offset is still zero here, so `apply` uses the matrix alone. Doubling with offset 10
    // inverts to halving with offset -5.
    result.offset = -result.apply(offset);
    return result;
}

} // namespace zizovu
