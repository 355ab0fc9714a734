#pragma once

#include <cmath>

namespace zizovu {

/// The game advances in fixed steps, whatever the display's rate.
constexpr int steps_per_second = 60;
constexpr double step_seconds = 1.0 / steps_per_second;

/// How many steps a delay lasts.
inline int stepsFor(double seconds)
{
    return static_cast<int>(std::ceil(seconds * steps_per_second - 1e-6));
}

/// Lets something happen at most once in a while.
class Throttle {
public:
    /// True when more than `seconds` have passed since the last true answer. `now` is the sum of the frame times.
    bool check_interval(double now, double seconds = 0.1)
    {
        if (now - last_ <= seconds && now >= last_)
            return false;
        last_ = now;
        return true;
    }

private:
    double last_ = 0;
};

} // namespace zizovu
