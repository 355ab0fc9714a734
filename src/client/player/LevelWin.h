#pragma once

#include <optional>

namespace zizovu {

class Player;

constexpr int max_stars = 3;

/// What the last win has set aside, until the map credits it.
struct LevelReward {
    int level_id = 0; ///< 0 when nothing waits.
    int got_diamond = 0;
    int got_pstrength = 0;

    bool operator==(const LevelReward&) const = default;
};

/// What a win came to.
struct LevelWin {
    int stars = 0;
    /// The stars that had been rewarded before.
    int reference_stars = 0;
    bool is_high_score = false;
    LevelReward reward;
    /// The level to play next; none at the end of the game or of the day's missions.
    std::optional<int> next_level;
    bool was_last_level = false;
    /// A mission won before the day's opening hour: it was not kept, and going on leaves the chain.
    bool ends_missions = false;
};

/// Writes a win to the record and the server, or in mission mode to the day's list, and sets its reward aside.
LevelWin recordWin(Player& player, int level_id, double score, int star);

} // namespace zizovu
