#pragma once

#include "rules/Chessboard.h"

namespace zizovu::rules {

/// Carries pieces to their slots, all at one speed that grows for as long as the board keeps moving.
class Motion {
public:
    Motion(Chessboard& board, double speed) : board_(board), speed_(speed) {}

    /// Sets off every free piece that is away from its slot, and locks it. False when there is none: the board is
    /// still, and the speed starts over.
    bool start();
    /// Moves them by one frame. True in the frame in which the last one arrives.
    bool update(double seconds);

    bool active() const { return active_; }
    double speed() const { return speed_; }

private:
    Chessboard& board_;
    double speed_;
    bool active_ = false;
};

} // namespace zizovu::rules
