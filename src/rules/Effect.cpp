#include "rules/Effect.h"

#include <algorithm>
#include <cstdlib>

namespace zizovu::rules {
namespace {

/// What a skill covers besides its piece's row and column.
bool coversOffLines(EffectType skill, int dx, int dy)
{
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

} // namespace

std::optional<int> patternDistance(EffectType skill, Position offset)
{
    const int dx = std::abs(offset.col);
    const int dy = std::abs(offset.row);
    if (dx != 0 && dy != 0 && !coversOffLines(skill, dx, dy))
        return std::nullopt;
    return skill == effect_type_l6 ? std::max(dx, dy) : dx + dy;
}

} // namespace zizovu::rules
