/*
 * Builds the state that the parts of a level run share, and fills either its clock or its move
 * budget.
 */
#include "rules/RunState.h"

namespace zizovu::rules {

// Members are built in the order of their declaration: `colors` is handed `level` and `random`,
// and `board` is handed `colors`, so reordering the declarations can break this.
RunState::RunState(LevelSets level_sets, const RunSetup& setup, RunListener& listener)
    : level(std::move(level_sets)), listener(listener), random(setup.seed),
      colors(level.color_list.empty() ? setup.carryover.color_list : level.color_list, setup.attempt, random),
      board(level, colors, shared_data, listener), motion(board, setup.carryover.cell_speed),
      scoreboard(level.game_mode, setup, listener)
{
    if (timed())
        budget.game_time = level.game_time + setup.pet.time + setup.boosters.time;
    else
        budget.game_step = level.game_step + setup.pet.step + setup.boosters.step;
}

} // namespace zizovu::rules
