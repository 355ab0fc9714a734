#pragma once

#include "core/Steps.h"

#include <algorithm>

namespace zizovu {

/// Turns real time into whole steps, so that the game runs at its one speed on a display of any rate.
class StepPacer {
public:
    /// How many steps are due now that `seconds` more have passed.
    int advance(double seconds)
    {
        owed_ = std::min(owed_ + seconds, longest_catch_up);
        const int steps = static_cast<int>((owed_ + jitter) / step_seconds);
        owed_ -= steps * step_seconds;
        return steps;
    }

    double secondsToNextStep() const { return std::max(step_seconds - owed_, 0.0); }

private:
    /// After a longer stall the game falls behind rather than race.
    static constexpr double longest_catch_up = 0.25;
    /// A step may come this early, or a display of the game's own rate would now and then get none and then two.
    static constexpr double jitter = 0.002;

    double owed_ = 0;
};

} // namespace zizovu
