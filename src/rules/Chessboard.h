#pragma once

#include "rules/Cell.h"
#include "rules/Frame.h"

#include <memory>
#include <ranges>
#include <vector>

namespace zizovu::rules {

class RunListener;
class SharedData;
struct LevelSets;

constexpr int cell_size = 52;
/// Where every board stands in the play area.
constexpr Vec2 board_centre{240, 400};

/// The slots of a level and the pieces in them. Walks run in position order: up column 1, then up column 2, and so on.
class Chessboard {
public:
    Chessboard(const LevelSets& level, ColorDraw& colors, SharedData& shared_data, RunListener& listener);

    int cell_col() const { return cell_col_; }
    int cell_row() const { return cell_row_; }
    Size size() const { return Size(cell_col_ * cell_size, cell_row_ * cell_size); }

    /// The lower left corner in the play area. Board points count from there.
    Vec2 origin() const { return board_centre - size().centre(); }
    static Vec2 get_point(Position at) { return {(at.col - 0.5) * cell_size, (at.row - 0.5) * cell_size}; }
    Vec2 get_point_absolute(Position at) const { return origin() + get_point(at); }
    /// The position under a point of the play area; it may lie outside the board.
    Position get_index(Vec2 point) const;

    bool contains(Position at) const
    {
        return at.col >= 1 && at.col <= cell_col_ && at.row >= 1 && at.row <= cell_row_;
    }
    /// Locked pieces too. Null for an empty slot, a hole or a position outside.
    Cell* get_cell_of_index(Position at) { return contains(at) ? cells_[index(at)] : nullptr; }
    const Cell* get_cell_of_index(Position at) const { return contains(at) ? cells_[index(at)] : nullptr; }
    const Frame* get_frame_of_index(Position at) const
    {
        return contains(at) && frames_[index(at)] ? &*frames_[index(at)] : nullptr;
    }
    /// Whether there is a slot with no piece in it.
    bool check_is_empty(Position at) const { return get_frame_of_index(at) && !cells_[index(at)]; }

    /// The pieces on the board, locked ones too.
    auto cells() { return cells_ | std::views::filter(present) | std::views::transform(dereference); }
    auto cells() const
    {
        return cells_ | std::views::filter(present) |
               std::views::transform([](const Cell* cell) -> const Cell& { return *cell; });
    }
    auto frames() const { return frames_ | std::views::filter(present) | std::views::transform(dereference); }

    /// The position's place in position order, from 0, and back.
    int index(Position at) const { return cell_row_ * (at.col - 1) + at.row - 1; }
    Position positionOf(int index) const { return {index / cell_row_ + 1, index % cell_row_ + 1}; }

    /// Null when the code holds no piece. The piece appears `height` points above its slot.
    Cell* create_cell(Position at, CellCode code, double height = 0);
    /// Puts a new piece in the place of one that stands there and is not being removed; null when there is none.
    Cell* replace_cell(Position at, CellCode code);
    /// Hands the piece to another, empty slot. Its point stays where it is.
    void moveCell(Cell& cell, Position to);
    /// Hits the piece; true when that removes it. It then keeps its slot until `remove_cell_set`.
    bool remove_cell(Cell& cell);
    /// Empties the piece's slot, unless another piece has taken it over.
    void remove_cell_set(Cell& cell);
    /// Frees the pieces that have left the board. Nothing may refer to them any more.
    void collectReleased();

    /// Takes one layer off the slot's fence, when there is one.
    void doMarkClean(Position at);
    /// The same, and the slot stays silent from then on.
    void cutFenceSilently(Position at);

private:
    static constexpr auto present = [](const auto& entry) { return static_cast<bool>(entry); };
    static constexpr auto dereference = [](auto& entry) -> auto& { return *entry; };

    Cell* place(Position at, CellCode code, double height);
    Frame* fencedSlot(Position at);

    int cell_col_;
    int cell_row_;
    ColorDraw& colors_;
    SharedData& shared_data_;
    RunListener& listener_;
    std::vector<std::optional<Frame>> frames_;
    std::vector<Cell*> cells_;
    std::vector<std::unique_ptr<Cell>> owned_;
    int last_id_ = 0;
};

} // namespace zizovu::rules
