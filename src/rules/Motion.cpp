#include "rules/Motion.h"

#include "core/Math.h"

namespace zizovu::rules {
namespace {

constexpr double starting_speed = 450;
constexpr double acceleration = 500;

/// A piece stops a little short of its slot, and the next pass sends it the rest of the way.
constexpr double arrival_gap = 1;
constexpr double resting_gap = 0.1;

/// The larger of the two distances, across and up, between a piece and its slot.
double gap(const Cell& cell)
{
    const auto target = Chessboard::get_point(cell.position);
    return std::max(std::abs(target.x - cell.x), std::abs(target.y - cell.y));
}

void cellMoveSet(Cell& cell)
{
    cell.moving = true;
    cell.lock_up();
}

void cellMoveUpdata(Cell& cell, double step)
{
    const auto target = Chessboard::get_point(cell.position);
    cell.x = tendency<double>(cell.x, target.x, step);
    cell.y = tendency<double>(cell.y, target.y, step);
    if (mantissa(gap(cell)) <= arrival_gap) {
        cell.moving = false;
        cell.lock_down();
    }
}

} // namespace

bool Motion::start()
{
    for (auto& cell : board_.cells()) {
        if (!cell.is_lock() && gap(cell) > resting_gap) {
            cellMoveSet(cell);
            active_ = true;
        }
    }
    if (!active_)
        speed_ = starting_speed;
    return active_;
}

bool Motion::update(double seconds)
{
    if (!active_)
        return false;
    speed_ += acceleration * seconds;
    active_ = false;
    for (auto& cell : board_.cells()) {
        if (cell.moving)
            cellMoveUpdata(cell, speed_ * seconds);
        active_ |= cell.moving;
    }
    return !active_;
}

} // namespace zizovu::rules
