#pragma once

#include "autoplay/Playthrough.h"

#include <array>

namespace zizovu::bot {

/// Many games of one level, summed up.
struct Tally {
    int games = 0;
    int wins = 0;
    std::array<int, 4> stars{}; ///< Wins by their stars.
    int median_score = 0;
    int median_moves_left = 0; ///< Of the wins.
    int reshuffles = 0;
    int dead_ends = 0;
    int stalls = 0;
};

/// Plays on every core. Each game's seed comes from the set-up's, so the tally is the same on any machine.
Tally playGames(const rules::LevelSets& level, const rules::RunSetup& setup, int games);

} // namespace zizovu::bot
