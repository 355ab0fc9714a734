#pragma once

#include "rules/RunState.h"

namespace zizovu::rules {

/// Keeps a move on the board: recolours the gems when there is none, and points out a large group when there is.
class Reshuffle {
public:
    explicit Reshuffle(RunState& run) : run_(run) {}

    void checkStuck();
    /// A board that no recolouring could help is left alone until this is called.
    void boardChanged() { hopeless_ = false; }

    /// Shrinks the piece away after the delay, then grows it back, or in its place a new piece of that code.
    void resetCell(Cell& cell, double delay, std::optional<CellCode> replacement = {});

private:
    void reshuffle();
    /// False when no pass left a move.
    bool recolour();
    int colorForPass(int pass);
    void grow(Cell& cell);
    void hint();

    RunState& run_;
    bool hopeless_ = false;
};

} // namespace zizovu::rules
