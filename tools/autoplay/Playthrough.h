#pragma once

#include "rules/LevelSets.h"
#include "rules/RunListener.h"
#include "rules/RunSetup.h"

namespace zizovu::bot {

/// How one game of the bot's went.
struct Playthrough {
    rules::RunResult result;
    int moves_left = 0; ///< When play ended, before the bonus phase spent them.
    int reshuffles = 0;
    bool dead_end = false; ///< Moves were left, but no tap. It counts as lost.
    bool stalled = false;  ///< A turn or the level's end did not finish.
};

/// Plays a whole game without its tutorial, props or continues. In a timed level each tap takes a second's thought.
Playthrough playGame(const rules::LevelSets& level, const rules::RunSetup& setup);

} // namespace zizovu::bot
