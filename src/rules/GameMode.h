#pragma once

namespace zizovu {

/// The numbers are those of the level files and of the server.
enum GameMode {
    game_mode_score = 0,     ///< Hold the goal score when the clock runs out.
    game_mode_target = 1,    ///< Bring the birds to the exit slots.
    game_mode_clean = 2,     ///< Clear the fences.
    game_mode_activityA = 3, ///< The contest: endless rounds of birds.
};

} // namespace zizovu
