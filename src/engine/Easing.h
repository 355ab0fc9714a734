#pragma once

#include <functional>

namespace zizovu {

/// Reshapes progress: 0 stays 0 and 1 stays 1.
using Easing = std::function<float(float)>;

namespace easing {

constexpr float default_period = 0.3F;

/// t to the power of `rate`.
float in(float t, float rate = 2);
/// t to the power of 1 / `rate`.
float out(float t, float rate = 2);
float inOut(float t, float rate = 2);
/// Slows to a halt, where `out` still moves at its end.
float quadOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period = default_period);
float elasticOut(float t, float period = default_period);
float bounceOut(float t);

} // namespace easing
} // namespace zizovu
