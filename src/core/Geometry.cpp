#include "core/Geometry.h"

#include <numbers>

namespace zizovu {

float getAngle(Vec2 direction)
{
    if (direction == Vec2{})
        return 0;
    const auto degrees = static_cast<float>(std::atan2(double{direction.y}, direction.x) * 180 / std::numbers::pi);
    return degrees <= 0 ? degrees + 360 : degrees;
}

float getAngleTo(Vec2 from, Vec2 to)
{
    return getAngle(to - from);
}

} // namespace zizovu
