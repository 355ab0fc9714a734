#pragma once

#include "rules/CellCode.h"
#include "rules/Position.h"
#include "rules/Timers.h"

#include <optional>

namespace zizovu::rules {

/// How many things of one sort are still going on.
class Counter {
public:
    bool held() const { return count_ > 0; }
    void increase() { ++count_; }
    /// True when this was the last one.
    bool decrease() { return held() && --count_ == 0; }

private:
    int count_ = 0;
};

/// What holds the turn up and what it has been asked to do next. Timers only change these; the run's turn machine
/// reads them once a frame.
struct Turn {
    struct Creation {
        Position position;
        CellCode code;
    };

    Timers timers;

    Counter wait;   ///< Animations that nothing may fall during.
    Counter remove; ///< Removals on the way to their credit.
    Counter finish; ///< The level's end sequence.

    std::optional<Creation> create_action; ///< Make the special that a large group left.
    bool step_action = false;              ///< Count the move and tick the bombs.
    bool need_updata_cell = false;         ///< Run a gravity pass.
    bool round_action = false;             ///< End the round.

    bool anyRequest() const { return create_action || step_action || need_updata_cell || round_action; }

    void wait_decrease() { need_updata_cell |= wait.decrease(); }
    void finish_decrease() { round_action |= finish.decrease(); }

    /// Holds the turn for that long; a gravity pass follows.
    void waitTime(double seconds, Timers::Action follow_up = {});
    /// Holds the end sequence for that long; a round end follows.
    void waitToFinish(double seconds);
};

} // namespace zizovu::rules
