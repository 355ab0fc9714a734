#pragma once

#include <algorithm>

namespace zizovu::rules {

/// The moves or the seconds that a run may spend. The one that its mode does not count starts at 0.
struct Budget {
    int game_step = 0;
    int action_step = 0; ///< Moves spent, those of the bonus phase included.
    double game_time = 0;
    double run_time = 0;

    int movesLeft() const { return std::max(game_step - action_step, 0); }
    double secondsLeft() const { return std::max(game_time - run_time, 0.0); }
};

} // namespace zizovu::rules
