#pragma once

#include "rules/Position.h"

#include <optional>
#include <vector>

namespace zizovu::rules {

/// What a piece does when it fires: one of six skill patterns, or the bomb's turning its neighbours to stone.
enum EffectType {
    effect_type_l1 = 1,
    effect_type_l2,
    effect_type_l3,
    effect_type_l4,
    effect_type_l5,
    effect_type_l6,
    effect_type_zb = 9,
};

/// How far along a skill's pattern an offset from its piece lies; none when the pattern does not cover it.
std::optional<int> patternDistance(EffectType skill, Position offset);

/// A position that a skill covers, and how far along its pattern it lies.
struct PatternSlot {
    Position position;
    int distance = 0;
};

/// The positions of a board of that many columns and rows that the skill of a piece there covers, in position order.
/// It visits only those, and the rows near the piece's or on its diagonals.
std::vector<PatternSlot> patternSlots(EffectType skill, Position centre, int cols, int rows);

/// Whether the effect shows its pattern before it fires.
constexpr bool check_anim(EffectType type)
{
    return type >= effect_type_l2 && type <= effect_type_l6;
}

} // namespace zizovu::rules
