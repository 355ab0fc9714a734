/*
 * Fills in how the actions move their nodes, either through the progress that `Action::action`
 * works out or, for the fall, straight from the run time.
 */
#include "base/stepped/Kinds.h"

namespace zizovu::stepped {

bool MoveAction::action(double)
{
    constexpr double fixed_step = 0.017;
    return Action::action(fixed_step);
}

bool MoveAction::update(double progress)
{
    // Measured back from the target, so progress 1 lands exactly on it.
    node().setPosition(to_ - way_ * (1 - progress));
    return progress < 1;
}

bool Parabola::action(double dt)
{
    run_time_ += dt;
    // From d = at²/2: a drop of 100 at acceleration 200 takes 1 second.
    const double flight = std::sqrt(2 * std::abs(from_.y - to_.y) / add_speed_);
    const bool flying = run_time_ < flight;
    node().setPosition(
        flying ? from_ + Vec2{(to_.x - from_.x) * run_time_ / flight, -add_speed_ * run_time_ * run_time_ / 2} : to_);
    return flying;
}

bool FollowAction::update(double progress)
{
    if (follow_.size() < 2)
        return false;
    const double along = progress * static_cast<double>(follow_.size() - 1);
    const auto segment = static_cast<std::size_t>(along);
    const auto from = follow_[segment];
    node().setPosition(from + (follow_[(segment + 1) % follow_.size()] - from) * (along - std::floor(along)));
    if (progress >= 1)
        run_time_ = 0;
    return true;
}

} // namespace zizovu::stepped
