#pragma once

#include "core/Random.h"
#include "rules/Budget.h"
#include "rules/Chessboard.h"
#include "rules/ColorDraw.h"
#include "rules/LevelSets.h"
#include "rules/Motion.h"
#include "rules/RunListener.h"
#include "rules/RunSetup.h"
#include "rules/Scoreboard.h"
#include "rules/SharedData.h"
#include "rules/Turn.h"

namespace zizovu::rules {

/// What the rules of one level run all work on. Only the run and its parts see it.
struct RunState {
    RunState(LevelSets level_sets, const RunSetup& setup, RunListener& listener);
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    const LevelSets level;
    RunListener& listener;
    Random random;
    ColorDraw colors;
    SharedData shared_data;
    Chessboard board;
    Motion motion;
    Turn turn;
    Scoreboard scoreboard;
    Budget budget;

    bool game_running = false;
    bool guide_enable = false; ///< A tutorial runs: no win, no clock, free props.

    bool timed() const { return level.game_mode == game_mode_score; }
    bool inContest() const { return level.game_mode == game_mode_activityA; }

    /// Nothing is moving or being removed.
    bool isFree() const { return !motion.active() && !turn.remove.held(); }
    /// Nor does an animation hold the turn.
    bool isIdle() const { return isFree() && !turn.wait.held(); }
};

} // namespace zizovu::rules
