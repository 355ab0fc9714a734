#pragma once

#include <array>
#include <string_view>

namespace zizovu {

/// What can be bought before a level for that one play. These are not the props of the prop bar.
enum BoosterType { prop_type_score = 1, prop_type_time, prop_type_step };

struct Booster {
    std::string_view img;
    int money;             ///< The price in diamonds.
    double num;            ///< Added to the score rate, the seconds or the moves.
    std::string_view item; ///< Its name in analytics.
};

inline constexpr std::array<Booster, 3> g_prop_list{{
    {"a_012.png", 25, 0.5, "effect_03"},
    {"a_010.png", 25, 10, "effect_02"},
    {"a_011.png", 55, 10, "effect_01"},
}};

constexpr const Booster& booster(BoosterType type)
{
    return g_prop_list[type - 1];
}

} // namespace zizovu
