#pragma once

#include <algorithm>
#include <cmath>

namespace zizovu {

/// Cuts toward minus infinity to three decimals.
inline double mantissa(double x)
{
    return std::floor(x * 1000) / 1000;
}

/// Moves toward `to` by at most `step`, never past it.
template <class Number>
constexpr Number tendency(Number from, Number to, Number step = 1)
{
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

} // namespace zizovu
