#pragma once

#include <optional>

namespace zizovu {

class Game;

/// What one map leaves for the next within a run of the game.
struct MapMemory {
    /// The user level as the last map saw it; none before the first map.
    std::optional<int> seen_level;
    /// Just unlocked, and waiting for the animation that says so.
    std::optional<int> new_level;
    std::optional<int> new_scene;
    int arrivals = 0;

    static MapMemory& of(Game& game);

    /// Marks what has been unlocked since the last map.
    void noteUserLevel(Game& game);
};

/// Settings keys: the level whose dialog was opened last, and the chapter shown last.
constexpr auto select_level_key = "select_level_id";
constexpr auto select_scene_key = "select_scene_id";

} // namespace zizovu
