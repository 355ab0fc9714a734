#pragma once

#include "core/Geometry.h"

namespace zizovu {

/// An affine map of the plane: x' = a x + c y + offset.x and y' = b x + d y + offset.y.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    Vec2 offset;

    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    Vec2 apply(Vec2 point) const
    {
        return {a * point.x + c * point.y + offset.x, b * point.x + d * point.y + offset.y};
    }
    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const;

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, apply(inner.offset)};
    }

    /// A map that flattens the plane has no inverse; the result then sends every point out of any node's reach.
    Transform inverse() const;
};

} // namespace zizovu
