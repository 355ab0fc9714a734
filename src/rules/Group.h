#pragma once

#include "rules/Chessboard.h"

#include <optional>
#include <vector>

namespace zizovu::rules {

constexpr int group_size_for_special = 7;

/// The pieces of one colour that hang together, in the order in which the search met them.
struct Group {
    std::vector<Cell*> removable;
    std::vector<Cell*> blocked; ///< Limit gems that need a larger group. They still count toward its size.

    int size() const { return static_cast<int>(removable.size() + blocked.size()); }
};

/// What a tap on the piece pops; none when it pops nothing.
std::optional<Group> action_check(Chessboard& board, Cell& tapped);

/// Whether the board counts as having a move. Each piece is tested against its first neighbour of the same colour
/// only, and limit gems make no pair, so a board can count as stuck though a tap would pop something.
bool check_can_action(const Chessboard& board);

} // namespace zizovu::rules
