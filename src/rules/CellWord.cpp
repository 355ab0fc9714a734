/*
 * Turns one word of a level into a cell code. Leading marks become slot flags, the rest names the
 * piece, and the two are joined by or. Each helper answers none for text it cannot read, and one
 * such answer refuses the whole word.
 */
#include "rules/LevelFile.h"

#include <charconv>

namespace zizovu::rules {
namespace {

// The count has four bits in the code; 16 would spill past them and be read back as 0.
constexpr int largest_count = 15;

std::optional<int> number(std::string_view text, int low, int high)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "3x" fails, as does an empty text.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

/// What follows the letter of "S3".
std::optional<CellCode> obstacle(CellType type, std::string_view text)
{
    const auto count = number(text, 0, largest_count);
    return count ? std::optional(get_cell_code(0, type, *count)) : std::nullopt;
}

/// What follows the letter of "L2:5".
std::optional<CellCode> coloured(CellType type, std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto color = number(text.substr(0, colon), 1, color_count);
    const auto count = number(text.substr(colon + 1), 0, largest_count);
    return color && count ? std::optional(get_cell_code(*color, type, *count)) : std::nullopt;
}

std::optional<CellCode> pieceCode(std::string_view text)
{
    if (text == "?")
        return C_R;
    if (text == "_")
        return C_N;
    if (text == "B")
        return B_Z;
    if (text == "A")
        return get_cell_code(0, CellType::award);

    // `front` needs a text that is not empty; `parseCellWord` passes one that holds at least the
    // character it found.
    switch (text.front()) {
    case 'S':
        return obstacle(CellType::stone, text.substr(1));
    case 'W':
        return obstacle(CellType::wall, text.substr(1));
    case 'L':
        return coloured(CellType::limit, text.substr(1));
    case 'P':
        return coloured(CellType::special, text.substr(1));
    case 'X':
        return coloured(CellType::bomb, text.substr(1));
    case 'F':
        return coloured(CellType::fixed_bomb, text.substr(1));
    default:
        return number(text, 1, color_count);
    }
}

/// None when a mark stands more often than it can.
std::optional<CellCode> slotFlags(std::string_view marks)
{
    CellCode flags = 0;
    for (const char mark : marks) {
        // The first "#" sets `F_BK`, the second finds it set and picks `F_BK2`, and a third picks
        // `F_BK2` again and is refused.
        const CellCode flag = mark == '+' ? F_B : mark == '-' ? F_E : flags & F_BK ? F_BK2 : F_BK;
        if (flags & flag)
            return std::nullopt;
        flags |= flag;
    }
    // Two layers are told by `F_BK2` alone, so the flag of the first "#" is taken out.
    return flags & F_BK2 ? flags & ~F_BK : flags;
}

} // namespace

std::optional<CellCode> parseCellWord(std::string_view word)
{
    if (word.empty())
        return std::nullopt;
    if (word == ".")
        return 0;
    const auto piece_start = word.find_first_not_of("+-#");
    const auto flags = slotFlags(word.substr(0, piece_start));
    // Marks alone are a valid word: the 0 counts as a piece code, not as a refusal, and
    // `Cell::fromCode` makes a gem of random colour from it. A leading "-" is a mark too, so "-3"
    // is an exit slot with a gem of colour 3.
    const auto piece = piece_start == std::string_view::npos ? 0 : pieceCode(word.substr(piece_start));
    return flags && piece ? std::optional(*flags | *piece) : std::nullopt;
}

} // namespace zizovu::rules
