/*
 * Works out which slots a skill reaches and how far along its pattern each one lies.
 * `patternDistance` is the single test of coverage; `patternSlots` only narrows down the rows
 * worth testing in each column. A new or wider pattern therefore has to fit `coversColumn` and the
 * row reach as well, or some of its slots would be skipped.
 */
#include "rules/Effect.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zizovu::rules {
namespace {

/// What a skill covers besides its piece's row and column.
bool coversOffLines(EffectType skill, int dx, int dy)
{
    // Both offsets are at least 1 here, as the caller has already accepted the piece's own row and
    // column. So `effect_type_l2` adds just the four diagonal neighbours, and `effect_type_l4`
    // adds offsets such as 1 and 3 or 2 and 2.
    switch (skill) {
    case effect_type_l2:
        return dx + dy <= 2;
    case effect_type_l3:
        return dx == dy && dx + dy <= 4;
    case effect_type_l4:
        return dx + dy == 4;
    case effect_type_l5:
        return dx == dy;
    case effect_type_l6:
        return dx <= 1 || dy <= 1;
    default:
        return false;
    }
}

/// Off its own column, no pattern reaches further up or down than this, but along a diagonal.
constexpr int reach_off_diagonals = 4;

bool coversColumn(EffectType skill, int dx)
{
    return dx == 0 || (skill == effect_type_l6 && dx <= 1);
}

} // namespace

std::vector<PatternSlot> patternSlots(EffectType skill, Position centre, int cols, int rows)
{
    std::vector<PatternSlot> slots;
    const auto visit = [&](Position at) {
        if (at.row < 1 || at.row > rows)
            return;
        if (const auto distance = patternDistance(skill, at - centre))
            slots.push_back({at, *distance});
    };
    for (int col = 1; col <= cols; ++col) {
        const int dx = std::abs(col - centre.col);
        if (coversColumn(skill, dx)) {
            for (int row = 1; row <= rows; ++row)
                visit({col, row});
            continue;
        }
        // Candidate rows are the two on the diagonals and the nine within reach, which makes 11
        // entries.
        std::array<int, 2 * reach_off_diagonals + 3> steps{-dx, dx};
        for (int dy = -reach_off_diagonals; dy <= reach_off_diagonals; ++dy)
            steps[dy + reach_off_diagonals + 2] = dy;
        // Near the piece the diagonal rows repeat others: with dx = 2, both -2 and 2 occur twice.
        // Sorting and dropping repeats reports a slot once and keeps position order.
        std::ranges::sort(steps);
        const auto last = std::unique(steps.begin(), steps.end());
        for (auto step = steps.begin(); step != last; ++step)
            visit({col, centre.row + *step});
    }
    return slots;
}

std::optional<int> patternDistance(EffectType skill, Position offset)
{
    const int dx = std::abs(offset.col);
    const int dy = std::abs(offset.row);
    if (dx != 0 && dy != 0 && !coversOffLines(skill, dx, dy))
        return std::nullopt;
    // The wide cross counts rings, so an offset of 1 and 5 is at distance 5; the others count
    // steps, so 2 and 2 is at distance 4.
    return skill == effect_type_l6 ? std::max(dx, dy) : dx + dy;
}

} // namespace zizovu::rules
