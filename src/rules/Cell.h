#pragma once

#include "core/Geometry.h"
#include "rules/CellCode.h"
#include "rules/Effect.h"
#include "rules/Position.h"

#include <optional>

namespace zizovu::rules {

class ColorDraw;

/// A bomb written without a count starts here, and the magic watch winds bombs back to it.
constexpr int full_bomb_steps = 9;

/// A piece. Off the board it lives only until the turn's end: whoever outlasts that keeps its `id`.
struct Cell {
    /// None when the code holds no piece. A random colour uses up a draw even for a kind that then drops it.
    static std::optional<Cell> fromCode(CellCode code, ColorDraw& colors);

    int id = 0; ///< Counts from 1 in the order of making; never used twice in a run.
    CellType type = CellType::gem;
    int color = 0;     ///< 0 for pieces that join no group.
    Position position; ///< The slot that the board keeps it in, and so the one it is moving to.
    double x = 0;      ///< Where it is drawn, in points from the board's lower left corner.
    double y = 0;
    int zorder = 1;

    int score = 0; ///< Credited on removal. Whatever removes the piece may set it anew.
    int power = 0;
    bool can_move = true;
    bool can_destroy = true;
    bool can_impact = false;   ///< Takes a hit from a popped neighbour.
    bool bottom_clean = false; ///< Is collected on an exit slot.
    bool audio_enable = true;  ///< False once a special's pattern has hit it: its own sounds stay silent.

    int counteract_count = 0;         ///< Hits it absorbs before one goes through.
    int limit = 0;                    ///< The smallest group that pops it.
    int step = 0;                     ///< Moves until the bomb goes off.
    int effect_type = 0;              ///< A special's level, 1 to 6.
    std::optional<EffectType> effect; ///< Gone once fired or defused.

    int locks = 0; ///< Movements, removals and animations that hold it.
    bool moving = false;
    bool removed = false;                ///< Its removal was accepted. It keeps its slot until it is credited.
    bool click_action = false;           ///< Part of a tapped group.
    bool impact_action = false;          ///< Has yet to hit its neighbours.
    bool reward_sign = false;            ///< A bonus light is flying at it.
    std::optional<int> remove_level;     ///< Its depth in a chain of specials; 0 in the tapped group.
    double remove_time = 0;              ///< Seconds for which its own firing holds its removal.
    std::optional<CellCode> create_code; ///< The special that it leaves behind.

    Vec2 point() const { return {x, y}; }
    bool isBomb() const { return type == CellType::bomb || type == CellType::fixed_bomb; }

    /// The number a player reads off it: hits still needed, the limit, the special's level or the bomb's moves.
    int count() const;

    bool is_lock() const { return locks > 0; }
    void lock_up() { ++locks; }
    void lock_down() { locks -= is_lock(); }
};

} // namespace zizovu::rules
