/*
 * Builds most curves from a few others: an `out` curve can be its `in` curve turned round, as 1 -
 * f(1 - t), and `bothWays` joins the two halves.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace zizovu::easing {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float back_strength = 1.70158F;

float back(float t, float strength)
{
    return t * t * ((strength + 1) * t - strength);
}

/// The curve over the first half, and its mirror image over the second.
float bothWays(float t, auto curve)
{
    // With squaring, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5F ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

float in(float t, float rate)
{
    return std::pow(t, rate);
}

float out(float t, float rate)
{
    return std::pow(t, 1 / rate);
}

float inOut(float t, float rate)
{
    return bothWays(t, [rate](float half) { return in(half, rate); });
}

float quadOut(float t)
{
    return 1 - in(1 - t);
}

float sineIn(float t)
{
    return 1 - std::cos(t * pi / 2);
}

float sineOut(float t)
{
    return std::sin(t * pi / 2);
}

float sineInOut(float t)
{
    return bothWays(t, sineIn);
}

float backIn(float t)
{
    return back(t, back_strength);
}

float backOut(float t)
{
    return 1 - backIn(1 - t);
}

float backInOut(float t)
{
    constexpr float keeps_overshoot = 1.525F;
    return bothWays(t, [](float half) { return back(half, back_strength * keeps_overshoot); });
}

float elasticIn(float t, float period)
{
    return 1 - elasticOut(1 - t, period);
}

float elasticOut(float t, float period)
{
    // At 1 the swing still has a strength of 2 to the power of -10, so the end is set outright to
    // land on 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

float bounceOut(float t)
{
    // A fall that takes one unit of time, then bounces of 1, 1/2 and 1/4 units.
    constexpr float whole_time = 2.75F;
    float time = t * whole_time;
    if (time < 1)
        return time * time;
    time -= 1;
    for (const float span : {1.0F, 0.5F, 0.25F}) {
        // Each bounce leaves 1 and returns to it, dipping midway by a quarter of the span squared:
        // to 0.75, 0.9375, then 0.984375.
        if (time < span)
            return 1 - time * (span - time);
        time -= span;
    }
    return 1;
}

} // namespace zizovu::easing
