/*
 * Moves pieces between slots in single steps: those on exits are handed over, free ones drop or
 * slide by one slot, and empty birth slots are filled. Row 1 is the bottom row. The caller repeats
 * the steps until nothing moves, and the drawing catches up separately.
 */
#include "rules/Settling.h"

namespace zizovu::rules {
namespace {

bool holdsMovable(const Chessboard& board, Position at)
{
    const auto* cell = board.get_cell_of_index(at);
    return cell && cell->can_move;
}

/// A piece slides only into a slot that nothing will fall into, and enters a closed shaft as high up as it can.
bool canSlideInto(const Chessboard& board, Position target)
{
    if (!board.check_is_empty(target))
        return false;

    // Climbs the empty shaft above the target to the first slot that is not empty. A birth slot on
    // the way would drop a new piece in, and a movable piece at the top would fall in by itself.
    auto lid = target + nearby_top;
    for (; board.check_is_empty(lid); lid = lid + nearby_top) {
        if (board.get_frame_of_index(lid)->birth)
            return false;
    }
    if (holdsMovable(board, lid))
        return false;

    // A movable piece beside the shaft could slide in one row below its own. With the target in
    // row 2 and the lid in row 5, rows 5 and 4 are checked, as they lead to rows 4 and 3; row 3
    // leads to the target itself.
    for (auto at = lid; at.row >= target.row + 2; at = at + nearby_bottom) {
        if (holdsMovable(board, at + nearby_left) || holdsMovable(board, at + nearby_right))
            return false;
    }
    return true;
}

std::optional<Position> nextSlot(const Chessboard& board, Position from)
{
    if (board.check_is_empty(from + nearby_bottom))
        return from + nearby_bottom;
    for (const auto direction : {nearby_bottom_left, nearby_bottom_right}) {
        if (canSlideInto(board, from + direction))
            return from + direction;
    }
    return std::nullopt;
}

} // namespace

bool cleanup(Chessboard& board, const std::function<void(Cell&)>& collect)
{
    bool found = false;
    for (auto& cell : board.cells()) {
        if (cell.bottom_clean && board.get_frame_of_index(cell.position)->exit) {
            // Set before the piece is handed over, because a removal is refused for a piece that
            // cannot be destroyed.
            cell.can_destroy = true;
            collect(cell);
            found = true;
        }
    }
    return found;
}

bool tidy_once(Chessboard& board)
{
    bool moved = false;
    // Going from the bottom up, a piece that drops frees its slot for the one above in the same
    // pass, so a column falls together. A moved piece lands in a row already visited and cannot
    // move twice.
    for (int row = 1; row <= board.cell_row(); ++row) {
        for (int col = 1; col <= board.cell_col(); ++col) {
            auto* cell = board.get_cell_of_index({col, row});
            if (!cell || cell->is_lock() || !cell->can_move)
                continue;
            if (const auto slot = nextSlot(board, cell->position)) {
                board.moveCell(*cell, *slot);
                moved = true;
            }
        }
    }
    return moved;
}

bool increase(Chessboard& board, const std::function<CellCode()>& next_code)
{
    bool made = false;
    for (const auto& frame : board.frames()) {
        if (frame.birth && board.check_is_empty(frame.position))
            made |= board.create_cell(frame.position, next_code(), cell_size) != nullptr;
    }
    return made;
}

} // namespace zizovu::rules
