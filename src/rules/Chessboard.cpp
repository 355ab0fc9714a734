/*
 * Keeps three linked stores for a board: the slots, a grid of pointers to the pieces standing in
 * them, and the list that owns the pieces. Removal runs in stages: a hit marks a piece as removed
 * while it keeps its slot, releasing it empties the slot, and a later collection frees it. Apart
 * from `get_cell_of_index`, the methods index the stores without a bounds check, so they need
 * positions on the board.
 */
#include "rules/Chessboard.h"

#include "rules/LevelSets.h"
#include "rules/RunListener.h"
#include "rules/SharedData.h"

#include <cmath>

namespace zizovu::rules {

Chessboard::Chessboard(const LevelSets& level, ColorDraw& colors, SharedData& shared_data, RunListener& listener)
    : cell_col_(level.col), cell_row_(level.row), colors_(colors), shared_data_(shared_data), listener_(listener),
      frames_(cell_col_ * cell_row_), cells_(frames_.size())
{
    // Reading order fixes the order of the colour draws.
    for (int line = 0; line < cell_row_; ++line) {
        for (int col = 1; col <= cell_col_; ++col) {
            const CellCode code = level.grid[line][col - 1];
            if (code <= 0)
                continue;
            const Position at{col, cell_row_ - line};
            frames_[index(at)].emplace(code, at);
            // Going through `place` keeps the listener out of the setup. A code without a piece
            // leaves the slot empty.
            place(at, code, 0);
        }
    }
}

Position Chessboard::get_index(Vec2 point) const
{
    const auto local = (point - origin()) / cell_size;
    // Floor rather than truncation: a point 10 to the left of the board gives -0.19 and so column
    // 0, which is outside; truncating would give column 1.
    return {static_cast<int>(std::floor(local.x)) + 1, static_cast<int>(std::floor(local.y)) + 1};
}

Cell* Chessboard::place(Position at, CellCode code, double height)
{
    const auto made = Cell::fromCode(code, colors_);
    if (!made)
        return nullptr;
    auto& cell = *owned_.emplace_back(std::make_unique<Cell>(*made));
    cell.id = ++last_id_;
    cell.position = at;
    cell.x = get_point(at).x;
    cell.y = get_point(at).y + height;
    return cells_[index(at)] = &cell;
}

Cell* Chessboard::create_cell(Position at, CellCode code, double height)
{
    auto* cell = place(at, code, height);
    if (cell)
        listener_.cellCreated(*cell);
    return cell;
}

Cell* Chessboard::replace_cell(Position at, CellCode code)
{
    auto* old = get_cell_of_index(at);
    if (!old || old->removed)
        return nullptr;
    // The old piece has to leave first, since `remove_cell_set` does nothing once the slot points
    // to another piece.
    remove_cell_set(*old);
    return create_cell(at, code);
}

void Chessboard::moveCell(Cell& cell, Position to)
{
    cells_[index(cell.position)] = nullptr;
    cells_[index(to)] = &cell;
    cell.position = to;
}

bool Chessboard::remove_cell(Cell& cell)
{
    if (cell.removed)
        return false;
    // A hit that only cracks the piece, or meets one that cannot be destroyed, leaves the slot's
    // fence alone.
    if (cell.counteract_count > 0) {
        --cell.counteract_count;
        listener_.cellCracked(cell);
        return false;
    }
    if (!cell.can_destroy)
        return false;
    cell.removed = true;
    doMarkClean(cell.position);
    return true;
}

void Chessboard::remove_cell_set(Cell& cell)
{
    if (get_cell_of_index(cell.position) != &cell)
        return;
    cells_[index(cell.position)] = nullptr;
    listener_.cellReleased(cell);
}

void Chessboard::collectReleased()
{
    std::erase_if(owned_, [this](const auto& cell) { return get_cell_of_index(cell->position) != cell.get(); });
}

Frame* Chessboard::fencedSlot(Position at)
{
    auto& frame = frames_[index(at)];
    return frame && frame->fence > 0 ? &*frame : nullptr;
}

void Chessboard::doMarkClean(Position at)
{
    auto* frame = fencedSlot(at);
    if (!frame)
        return;
    // Fences are counted, not layers: a double fence reaches the listener twice but is counted
    // once.
    if (--frame->fence == 0)
        shared_data_.countFence();
    listener_.fenceCut(*frame);
}

void Chessboard::cutFenceSilently(Position at)
{
    // Set before the cut, so that the listener already finds the slot silent in `fenceCut`.
    if (auto* frame = fencedSlot(at))
        frame->audio_enable = false;
    doMarkClean(at);
}

} // namespace zizovu::rules
