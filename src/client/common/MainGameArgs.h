#pragma once

#include "client/player/Boosters.h"
#include "rules/RunSetup.h"

#include <optional>
#include <set>

namespace zizovu {

/// What "MainGame" is to play. It takes `LevelArgs` too.
struct MainGameArgs {
    int level_id = 1;
    /// From the dialog before a level, which has taken their price.
    std::set<BoosterType> boosters;

    // From the contest screen.
    std::optional<int> activity_mode;
    std::optional<int> activity_round;
    rules::ContestAwards awards;
};

} // namespace zizovu
