#pragma once

#include "core/Geometry.h"
#include "rules/CellCode.h"
#include "rules/GameMode.h"
#include "rules/Position.h"
#include "rules/PropType.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zizovu::rules {

/// One step of a level's tutorial. Points and rectangles are in the play area.
struct GuideStep {
    /// A locked window is cut out of the mask like any other, but lets no touch through.
    struct RectWindow {
        Rect rect;
        bool lock = false;
    };
    struct CellWindow {
        Position position;
        bool lock = false;
    };

    std::optional<std::string> txt;
    Vec2 offset{240, 400}; ///< Where the bubble stands.
    std::vector<RectWindow> hollow_rect;
    std::vector<CellWindow> hollow_cell;
    bool hand_enable = false;
    Vec2 hand_pos;
    bool touch_next = false; ///< Any touch ends the step, and goes no further.
    double next_time = 0.25; ///< Seconds until the next step shows.
    bool move_event = true;  ///< Whether touch moves pass through.
};

/// A level's definition. The defaults are what a file means by leaving a key out.
struct LevelSets {
    int row = 0;
    int col = 0;
    std::vector<std::vector<CellCode>> grid; ///< `row` lines of `col` codes, top line first.

    GameMode game_mode = game_mode_score;
    int game_step = 10;
    double game_time = 60;
    int win_score = 0;
    int win_target = 0;
    int win_clean = 0;
    int add_step = 0; ///< Moves that each contest round brings.

    std::vector<int> color_list; ///< Empty: the previous board's list stays.
    std::vector<int> star_score;
    std::array<std::optional<PropType>, 4> prop_list; ///< The places of the prop bar, from the left.
    std::vector<GuideStep> guide_list;
};

} // namespace zizovu::rules
