#pragma once

#include "rules/Removal.h"

namespace zizovu::rules {

/// After a win, turns each leftover move into a light that removes a random coloured piece.
class BonusPhase {
public:
    BonusPhase(RunState& run, Removal& removal) : run_(run), removal_(removal) {}

    /// Shows the banner and holds the level's end. False when there is no move to spend, or the phase has been.
    bool begin();
    /// Runs ahead of the turn machine. True in the frame in which the phase ends, which it takes for itself.
    bool update();

private:
    /// False when the phase is over.
    bool onGameReward();
    bool nothingLeftToHit() const;
    Cell* get_random_cell();
    void sendLight(Cell& cell);

    enum class Stage { ahead, running, over };

    RunState& run_;
    Removal& removal_;
    Stage stage_ = Stage::ahead;
};

} // namespace zizovu::rules
