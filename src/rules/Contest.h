#pragma once

#include "rules/Reshuffle.h"

namespace zizovu::rules {

/// The contest's rounds: how many birds each one asks for, and what it puts in their way.
class Contest {
public:
    Contest(RunState& run, Reshuffle& reshuffle, ContestAwards awards)
        : run_(run), reshuffle_(reshuffle), awards_(awards)
    {
    }

    /// The round being played, from 1.
    int run_level() const { return run_level_; }
    /// The birds that it needs.
    int bird_count() const { return (run_level_ + 2) / 3 + 1; }
    /// None until the first round is complete.
    std::optional<int> medal_count() const { return medal_count_; }

    /// The next piece to spawn.
    CellCode actvity_increase_code();
    /// With no bird on the board, the next piece that is no obstacle will be one.
    void checkBirds();
    /// Pays out the completed round and walls in some gems.
    void nextRound();

private:
    std::optional<CellCode> actvity_reset_code(Position at);

    RunState& run_;
    Reshuffle& reshuffle_;
    ContestAwards awards_;
    int run_level_ = 1;
    int create_bired_count_ = bird_count(); ///< Birds that may still come by chance in this round.
    bool next_bired_ = false;
    std::optional<int> medal_count_;
};

} // namespace zizovu::rules
