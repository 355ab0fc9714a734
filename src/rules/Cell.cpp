/*
 * Builds a piece from a cell code: the kind's template is copied, the colour set or drawn, and the
 * count bits stored in whichever field that kind uses. `count` reads the number back from the same
 * field, so a new kind with a count needs a case in both switches.
 */
#include "rules/Cell.h"

#include "rules/ColorDraw.h"

#include <algorithm>
#include <array>

namespace zizovu::rules {
namespace {

constexpr int most_hits = 6;
constexpr int score_per_hit = 100;
constexpr int smallest_limit = 3;

/// What every piece of a kind starts as, by type from 1.
constexpr std::array<Cell, 9> Cell_Sets{{
    {.type = CellType::gem, .power = 2},
    {.type = CellType::bird, .zorder = 80, .score = 2000, .can_destroy = false, .bottom_clean = true},
    {.type = CellType::stone, .zorder = 30, .can_impact = true},
    {.type = CellType::wall, .zorder = 40, .can_move = false, .can_impact = true},
    {.type = CellType::limit, .zorder = 50},
    {.type = CellType::special, .zorder = 60, .score = 5000},
    {.type = CellType::bomb, .zorder = 70},
    {.type = CellType::fixed_bomb, .zorder = 75, .can_move = false},
    {.type = CellType::award, .zorder = 79, .can_destroy = false, .bottom_clean = true},
}};

/// Gives the count bits the meaning they have for the piece's kind.
void create(Cell& cell, int count)
{
    switch (cell.type) {
    case CellType::gem:
        break;
    case CellType::bird:
    case CellType::award:
        cell.color = 0;
        break;
    case CellType::stone:
    case CellType::wall:
        cell.color = 0;
        // The last hit is not absorbed, hence one less: a count of 3 gives `counteract_count` 2,
        // `count()` 3 and a score of 300. A count of 0 becomes one hit, and 9 becomes six.
        cell.counteract_count = std::clamp(count, 1, most_hits) - 1;
        cell.score = score_per_hit * cell.count();
        break;
    case CellType::limit:
        cell.limit = std::max(count, smallest_limit);
        break;
    case CellType::special:
        cell.effect_type = std::clamp<int>(count, effect_type_l1, effect_type_l6);
        cell.effect = static_cast<EffectType>(cell.effect_type);
        break;
    case CellType::bomb:
    case CellType::fixed_bomb:
        // A bomb written with count 0 gets the full 9 moves.
        cell.step = count > 0 ? count : full_bomb_steps;
        cell.effect = effect_type_zb;
        break;
    }
}

} // namespace

std::optional<Cell> Cell::fromCode(CellCode code, ColorDraw& colors)
{
    const int color = code & 15;
    // Type bits of 0 mean a gem. Code 0x552 splits into colour 2, type 5 (limit) and count 5.
    const int type = std::max(code >> 4 & 15, 1);
    // Four bits can hold types up to 15, but there are templates for 9 only; this check keeps the
    // index below in range.
    if ((code & C_N) || type > std::ssize(Cell_Sets))
        return std::nullopt;

    Cell cell = Cell_Sets[type - 1];
    cell.color = color == 0 || color == C_R ? colors.get_random_color() : color;
    create(cell, code >> 8 & 15);
    return cell;
}

int Cell::count() const
{
    switch (type) {
    case CellType::stone:
    case CellType::wall:
        return counteract_count + 1;
    case CellType::limit:
        return limit;
    case CellType::special:
        return effect_type;
    default:
        return step;
    }
}

} // namespace zizovu::rules
