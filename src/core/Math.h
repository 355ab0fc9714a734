#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zizovu {

/// Cuts toward minus infinity to three decimals.
inline double mantissa(double x)
{
    return std::floor(x * 1000) / 1000;
}

/// Stops at the ends of the range, for counts that a file or a server may have set to anything.
constexpr int saturatedSum(int first, int second)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{first} + second, Limits::min(), Limits::max()));
}

/// Moves toward `to` by at most `step`, never past it.
template <class Number>
constexpr Number tendency(Number from, Number to, Number step = 1)
{
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace zizovu
