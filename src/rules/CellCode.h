#pragma once

namespace zizovu::rules {

enum class CellType { gem = 1, bird, stone, wall, limit, special, bomb, fixed_bomb, award };

/// One board position in one number: colour (bits 0-3), type (4-7), count (8-11) and the flags below.
/// 0 or less is a hole.
using CellCode = int;

constexpr CellCode F_BK = 1 << 16;  ///< One fence layer.
constexpr CellCode F_BK2 = 1 << 17; ///< Two fence layers.
constexpr CellCode F_B = 1 << 18;   ///< A birth slot.
constexpr CellCode F_E = 1 << 19;   ///< An exit slot, unless it is a birth slot.
constexpr CellCode C_N = 1 << 20;   ///< A slot that starts without a piece.

/// Colour 0 asks for a colour drawn from the level's list.
constexpr CellCode get_cell_code(int color, CellType type, int count = 0)
{
    return color | static_cast<int>(type) << 4 | count << 8;
}

constexpr CellCode C_R = 15; ///< A gem of random colour.
constexpr CellCode B_Z = get_cell_code(0, CellType::bird);

constexpr int color_count = 6;

} // namespace zizovu::rules
