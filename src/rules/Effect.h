#pragma once

#include "rules/Position.h"

#include <optional>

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

/// Whether the effect shows its pattern before it fires.
constexpr bool check_anim(EffectType type)
{
    return type >= effect_type_l2 && type <= effect_type_l6;
}

} // namespace zizovu::rules
