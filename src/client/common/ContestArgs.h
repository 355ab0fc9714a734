#pragma once

#include "client/player/Contest.h"

namespace zizovu {

/// For "ActivityPanel".
struct ActivityArgs {
    int activity_mode = contest_mode;
    /// Without it, the round that the server has named.
    std::optional<int> activity_round;
};

/// For "SettlementPanel": the game that has just ended.
struct SettlementArgs {
    std::optional<int> activity_mode;
    std::optional<int> activity_round;
    double score = 0;
    int medal = 0;
    int level = 0;       ///< The round reached within the game.
    int award_count = 0; ///< Red packets collected.
};

} // namespace zizovu
