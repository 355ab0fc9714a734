/*
 * Turns a sketched board into one number: weighted points, plus the worth of pieces and fences as
 * they lie, plus the promise of the groups that could be popped, minus the birds' remaining
 * journey in the two modes that count it. Higher is better, and since the weights are added
 * together, changing one shifts its balance against the rest. The journey is worked out in a table
 * that the object reuses from call to call, so two threads must not share a Judge.
 */
#include "autoplay/Judge.h"

#include "rules/Group.h"

#include <algorithm>

namespace zizovu::bot {

using rules::CellType;

namespace {

constexpr double timed_point_value = 0.02;
constexpr double point_value = 0.001;

constexpr double bird_on_board = 60;
constexpr double piece_under_bird = 28;
constexpr double no_way_out = 40;
constexpr double fence_layer = 26;
constexpr double fence_in_reach = 10;
constexpr double obstacle_hit = 10;
constexpr double fenced_obstacle_hit = 10;
constexpr double limit_gem = 14;
constexpr double ticking_bomb = 30;
/// Low, or the bot hoards its specials until the moves are gone.
constexpr double special_in_hand = 11;
constexpr double special_level = 4;
constexpr double special_in_reach = 8;
constexpr double special_in_sight = 8;

/// How much work it is to get the piece out of a bird's way, a gem being 1.
double clearingCost(const Sketch::Piece& piece)
{
    if (!piece.present || piece.isCollected())
        return 0.1;
    if (piece.isObstacle())
        return 1 + 0.7 * piece.count;
    return piece.is(CellType::limit) ? 1 + 0.3 * piece.count : 1;
}

double pieceValue(const Sketch::Place& place)
{
    const auto& piece = place.piece;
    if (piece.isObstacle())
        return -piece.count * (obstacle_hit + place.fence * fenced_obstacle_hit);
    // The penalty grows as the count runs down: -10 at 3, -30 at 1. The floor of 1 keeps a count
    // of 0 from dividing by zero.
    if (piece.isBomb())
        return -ticking_bomb / std::max<int>(piece.count, 1);
    if (piece.is(CellType::special))
        return special_in_hand + special_level * piece.count;
    return piece.is(CellType::limit) ? -limit_gem : 0;
}

} // namespace

double Judge::value(const Sketch& sketch)
{
    const bool wants_birds = mode_ == game_mode_target || mode_ == game_mode_activityA;
    // A gain of 2500 points adds 50 in score mode but only 2.5 in the others.
    return sketch.points() * (mode_ == game_mode_score ? timed_point_value : point_value) + standing(sketch) +
           prospects(sketch) - (wants_birds ? birdCost(sketch) : 0);
}

double Judge::birdCost(const Sketch& sketch)
{
    const int rows = sketch.rows();
    const auto via = [&](int index) {
        const bool open = index >= 0 && index < sketch.size() && sketch[index].slot;
        return open ? way_out_[index] + clearingCost(sketch[index].piece) : no_way_out;
    };
    // A piece slides only into a slot that nothing can fall into.
    const auto sliding = [&](int beside) {
        const bool inside = beside >= 0 && beside < sketch.size();
        const bool closed = inside && (!sketch[beside].slot || !sketch[beside].piece.can_move);
        return inside ? via(beside - 1) + (closed ? 0.5 : 4) : no_way_out;
    };

    // Old values may remain after the resize, but the loop writes each entry before reading it.
    way_out_.resize(sketch.size());
    double cost = 0;
    // Rows go from the bottom up across all columns, because a place's way out builds on the row
    // below, in its own column and in both neighbours.
    for (int row = 0; row < rows; ++row) {
        for (int index = row; index < sketch.size(); index += rows) {
            way_out_[index] = sketch[index].exit ? 0
                              : row == 0         ? no_way_out
                                         : std::min({via(index - 1), sliding(index - rows), sliding(index + rows)});
            // A bird straight above an exit that holds a plain gem costs 60 + 28 * 1 = 88; one
            // standing on an exit costs 60.
            if (sketch[index].piece.is(CellType::bird))
                cost += bird_on_board + piece_under_bird * way_out_[index];
        }
    }
    return cost;
}

double Judge::standing(const Sketch& sketch) const
{
    double value = 0;
    for (int index = 0; index < sketch.size(); ++index)
        value += pieceValue(sketch[index]) - sketch[index].fence * fence_layer;
    return value;
}

double Judge::prospects(const Sketch& sketch) const
{
    double value = 0;
    sketch.forEachGroup([&](Sketch::Indices group) {
        const auto size = static_cast<double>(group.size());
        // Below the special size the promise grows with the square, so a group of 4 gives 1.6 and
        // two pairs only 0.8.
        value += size >= rules::group_size_for_special ? special_in_sight + size / 2 : size * size / 10;
        for (const int index : group) {
            value += sketch[index].fence > 0 ? fence_in_reach : 0;
            value += sketch[index].piece.is(CellType::special) ? special_in_reach : 0;
        }
    });
    return value;
}

} // namespace zizovu::bot
