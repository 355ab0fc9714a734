/*
 * Simulates one turn on a small copy of the board. A tap's group is hit piece by piece, hits on
 * specials set off blasts that hit further pieces, then bombs count down and everything falls.
 * Places are stored column by column from the bottom up, so index + 1 is the place above and index
 * + rows_ the one to the side. Colour 0 stands for no known colour and never forms a group.
 */
#include "autoplay/Sketch.h"

#include "rules/Group.h"

#include <utility>

namespace zizovu::bot {

using rules::CellType;

namespace {

constexpr int piece_points = 20;
constexpr int special_points = 2500;
constexpr Sketch::Piece unknown_gem{.present = true};
constexpr Sketch::Piece rubble{.type = CellType::stone, .count = 2, .present = true};

} // namespace

Sketch::Sketch(const rules::Chessboard& board)
    : cols_(board.cell_col()), rows_(board.cell_row()), places_(cols_ * rows_)
{
    // Assigning a frame resets the place's piece too, so frames must be laid down before cells.
    for (const auto& frame : board.frames())
        places_[board.index(frame.position)] = {true, frame.birth, frame.exit, static_cast<std::int8_t>(frame.fence)};
    for (const auto& cell : board.cells()) {
        places_[board.index(cell.position)].piece = {cell.type, static_cast<std::int8_t>(cell.color),
                                                     static_cast<std::int8_t>(cell.count()), true, cell.can_move};
    }
}

bool Sketch::findGroup(int start, std::vector<char>& seen, std::vector<int>& members) const
{
    const auto color = places_[start].piece.color;
    if (color == 0)
        return false;
    members.assign(1, start);
    seen[start] = true;
    // The list is both the result and the queue: members added here are visited later in the same
    // loop, which is why it goes by index.
    for (std::size_t next = 0; next < members.size(); ++next) {
        forEachSide(members[next], [&](int side) {
            if (places_[side].piece.color == color && !std::exchange(seen[side], true))
                members.push_back(side);
        });
    }
    // The size is taken before limit pieces drop out. In a group of 4 holding a limit piece of
    // count 5, that piece stays and the other 3 pop.
    const auto found = std::ssize(members);
    std::erase_if(members, [&](int index) {
        const auto& piece = places_[index].piece;
        return piece.is(CellType::limit) && piece.count > found;
    });
    return found > 1 && !members.empty();
}

void Sketch::play(Indices group, int tapped, int special_level)
{
    // Read before the hits, which clear the tapped piece.
    const auto color = places_[tapped].piece.color;
    const auto popped = static_cast<int>(group.size());
    // An obstacle is hit once for each popped neighbour, so a stone of count 2 touching two of
    // them goes in one turn.
    for (const int index : group) {
        hit(index, popped * piece_points);
        forEachSide(index, [this](int side) {
            if (places_[side].piece.isObstacle())
                hit(side, piece_points);
        });
    }
    // The special is set after the hits, so this turn's blasts cannot set it off.
    if (popped >= rules::group_size_for_special)
        places_[tapped].piece = {CellType::special, color, static_cast<std::int8_t>(special_level), true};
    tickBombs();
    settle();
}

void Sketch::hit(int index, int points)
{
    auto& place = places_[index];
    // An obstacle with count left only loses one and gives no points; empty places, birds and
    // awards are untouched.
    if (!place.piece.present || place.piece.isCollected() || (place.piece.isObstacle() && --place.piece.count > 0))
        return;
    place.fence -= place.fence > 0;
    points_ += points;
    // The piece is removed before it fires, so specials that reach each other cannot recurse for
    // ever.
    if (const auto gone = std::exchange(place.piece, {}); gone.is(CellType::special))
        fire(index, gone.count);
}

void Sketch::fire(int centre, int level)
{
    points_ += special_points;
    for (int index = 0; index < size(); ++index) {
        if (patternDistance(static_cast<rules::EffectType>(level), positionOf(index) - positionOf(centre))) {
            places_[index].fence -= places_[index].fence > 0;
            hit(index, piece_points);
        }
    }
}

void Sketch::tickBombs()
{
    for (int bomb = 0; bomb < size(); ++bomb) {
        if (!places_[bomb].piece.isBomb() || --places_[bomb].piece.count > 0)
            continue;
        for (int index = 0; index < size(); ++index) {
            const auto offset = positionOf(index) - positionOf(bomb);
            auto& piece = places_[index].piece;
            // The bomb itself lies in its own three by three square and turns to rubble as well,
            // as does a neighbouring bomb before its own turn to tick.
            if (std::abs(offset.col) <= 1 && std::abs(offset.row) <= 1 && (piece.is(CellType::gem) || piece.isBomb()))
                piece = rubble;
        }
    }
}

void Sketch::settle()
{
    for (int bottom = 0; bottom < size(); bottom += rows_) {
        int gap = bottom; // The lowest place that the next piece up can fall to.
        for (int index = bottom; index < bottom + rows_; ++index) {
            auto& place = places_[index];
            if (!place.slot || !place.piece.can_move) {
                // Nothing falls past a missing slot or a fixed piece, so filling starts again
                // above it.
                gap = index + 1;
                continue;
            }
            const auto piece = std::exchange(place.piece, {});
            // A bird or award that lands on an exit leaves the board, and the gap stays for the
            // next piece up.
            if (piece.present && !(piece.isCollected() && places_[gap].exit))
                places_[gap++].piece = piece;
            // With gems in rows 0, 2 and 3, row 1 empty and a birth place in row 3, the upper two
            // fall to rows 1 and 2 and one unknown gem fills row 3.
            while (place.birth && gap <= index)
                places_[gap++].piece = unknown_gem;
        }
    }
}

} // namespace zizovu::bot
