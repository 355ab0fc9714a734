/*
 * Finds what a tap pops and whether the board still offers a pair. A tap first needs one neighbour
 * of its colour; then the connected pieces are gathered and split by their limits against the size
 * of the whole group. Both questions share `firstMatch`, which is also what keeps pieces without a
 * colour from matching one another.
 */
#include "rules/Group.h"

#include <algorithm>

namespace zizovu::rules {
namespace {

constexpr int smallest_group = 2;

const Cell* firstMatch(const Chessboard& board, const Cell& cell)
{
    if (cell.color <= 0)
        return nullptr;
    for (const auto direction : side_directions) {
        const auto* neighbour = board.get_cell_of_index(cell.position + direction);
        if (neighbour && neighbour->color == cell.color)
            return neighbour;
    }
    return nullptr;
}

std::vector<Cell*> connected(Chessboard& board, Cell& start)
{
    std::vector<Cell*> found{&start};
    // The list doubles as the search queue. It grows during the loop, so it is walked by index;
    // iterators could be invalidated by `push_back`.
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const auto direction : side_directions) {
            auto* neighbour = board.get_cell_of_index(found[next]->position + direction);
            if (neighbour && neighbour->color == start.color && std::ranges::find(found, neighbour) == found.end())
                found.push_back(neighbour);
        }
    }
    return found;
}

Group splitByLimit(std::vector<Cell*> found)
{
    // The size is captured before the next line moves the list away. In a group of 4, a limit of 5
    // blocks a piece and a limit of 4 does not.
    const auto is_blocked = [size = std::ssize(found)](const Cell* cell) { return cell->limit > size; };
    Group group{.removable = std::move(found)};
    std::ranges::copy_if(group.removable, std::back_inserter(group.blocked), is_blocked);
    std::erase_if(group.removable, is_blocked);
    return group;
}

} // namespace

std::optional<Group> action_check(Chessboard& board, Cell& tapped)
{
    if (!firstMatch(board, tapped))
        return std::nullopt;
    auto group = splitByLimit(connected(board, tapped));
    // Two adjoining gems with a limit of 3 are both blocked, so the tap counts as popping nothing.
    return group.removable.empty() ? std::nullopt : std::optional(std::move(group));
}

bool check_can_action(const Chessboard& board)
{
    return std::ranges::any_of(board.cells(), [&](const Cell& cell) {
        const auto* match = firstMatch(board, cell);
        return match && cell.limit <= smallest_group && match->limit <= smallest_group;
    });
}

} // namespace zizovu::rules
