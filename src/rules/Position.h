#pragma once

#include <array>

namespace zizovu::rules {

/// A place on the board, or an offset between two. Column 1 is on the left, row 1 at the bottom.
struct Position {
    int col = 0;
    int row = 0;

    constexpr bool operator==(const Position&) const = default;
    constexpr Position operator+(Position offset) const { return {col + offset.col, row + offset.row}; }
    constexpr Position operator-(Position other) const { return {col - other.col, row - other.row}; }
};

constexpr Position nearby_top{0, 1};
constexpr Position nearby_bottom{0, -1};
constexpr Position nearby_right{1, 0};
constexpr Position nearby_left{-1, 0};
constexpr Position nearby_bottom_left{-1, -1};
constexpr Position nearby_top_left{-1, 1};
constexpr Position nearby_bottom_right{1, -1};
constexpr Position nearby_top_right{1, 1};

/// Every rule that visits neighbours does so in these orders.
inline constexpr std::array side_directions{nearby_top, nearby_bottom, nearby_right, nearby_left};
inline constexpr std::array all_directions{nearby_top,         nearby_bottom,   nearby_right,        nearby_left,
                                           nearby_bottom_left, nearby_top_left, nearby_bottom_right, nearby_top_right};

} // namespace zizovu::rules
