/*
 * Carries one scroll position through rest, hold, coast and glide, with step() advancing whichever
 * is under way. Drags gather in a short history that each held step shifts on; release() turns it
 * into a speed, coasting damps that speed, and a coast that is slow enough and near enough to the
 * range ends at rest.
 */
#include "engine/widgets/ScrollMotion.h"

#include "core/Steps.h"

#include <algorithm>
#include <numeric>

namespace zizovu {
namespace {

constexpr float pull_softness = 30; ///< Pulled this far beyond an end, the content follows at half the finger's speed.
constexpr float top_speed = 4000;
constexpr float rest_speed = 8;
constexpr float rest_distance = 0.25;

// What is left of a value after one step.
constexpr float coasting_speed_kept = 0.955F;
constexpr float overshooting_speed_kept = 0.55F;
constexpr float overshoot_kept = 0.82F;

} // namespace

void ScrollMotion::setRange(float range)
{
    range_ = std::max(range, 0.F);
    glide_to_ = std::min(glide_to_, range_);
    // A position held or coasting may stay beyond a shrunken range; coasting springs back by
    // itself, and a glide has just had its target cut.
    if (state_ == State::resting)
        position_ -= overshoot();
}

void ScrollMotion::glideTo(float position, double seconds)
{
    velocity_ = 0;
    glide_from_ = position_;
    glide_to_ = std::clamp(position, 0.F, range_);
    glide_steps_ = stepsFor(seconds);
    glide_done_ = 0;
    state_ = glide_steps_ > 0 ? State::gliding : State::resting;
    if (state_ == State::resting)
        position_ = glide_to_;
}

void ScrollMotion::grab()
{
    state_ = State::held;
    velocity_ = 0;
    recent_drags_ = {};
    held_steps_ = 0;
}

void ScrollMotion::drag(float distance)
{
    if (!isHeld())
        grab();
    // Counts the finger's whole way, before any end softens or stops it, so the release speed is
    // the finger's.
    recent_drags_.front() += distance;

    const float before = overshoot();
    position_ += distance;
    stopAtEnds();
    const float after = overshoot();
    // Softens only a pull further out; the way back is followed in full. From the end, a pull of
    // 45 gives sqrt(900 + 2700) - 30 = 30.
    if (after * distance > 0) {
        const float pulled_before = std::max(after > 0 ? before : -before, 0.F);
        const float pull = std::abs(after) - pulled_before;
        // The integral of a give of softness / (softness + overshoot) over the pull.
        const float pulled = std::sqrt(std::pow(pull_softness + pulled_before, 2.F) + 2 * pull_softness * pull);
        position_ += std::copysign(pulled - pull_softness, after) - after;
    }
}

void ScrollMotion::release()
{
    if (!isHeld())
        return;
    // A hold shorter than the history is divided by its own steps, so empty slots do not slow a
    // quick flick; the 1 keeps a release before any step from dividing by 0.
    const auto steps = std::clamp<std::size_t>(held_steps_, 1, recent_drags_.size());
    const float way = std::accumulate(recent_drags_.begin(), recent_drags_.end(), 0.F);
    velocity_ = std::clamp(way * steps_per_second / static_cast<float>(steps), -top_speed, top_speed);
    state_ = State::coasting;
}

void ScrollMotion::step()
{
    if (state_ == State::held)
        measureFinger();
    else if (state_ == State::coasting)
        coast();
    else if (state_ == State::gliding)
        glide();
}

float ScrollMotion::overshoot() const
{
    return position_ - std::clamp(position_, 0.F, range_);
}

void ScrollMotion::stopAtEnds()
{
    if ((bounce_ && range_ > 0) || overshoot() == 0)
        return;
    position_ -= overshoot();
    velocity_ = 0;
}

void ScrollMotion::measureFinger()
{
    std::shift_right(recent_drags_.begin(), recent_drags_.end(), 1);
    recent_drags_.front() = 0;
    ++held_steps_;
}

void ScrollMotion::coast()
{
    velocity_ *= overshoot() == 0 ? coasting_speed_kept : overshooting_speed_kept;
    position_ += velocity_ / steps_per_second;
    stopAtEnds();
    position_ -= overshoot() * (1 - overshoot_kept);
    // Speed alone is not enough, or the content could stop beyond an end. The glide clamps away
    // what overshoot is left.
    if (std::abs(velocity_) < rest_speed && std::abs(overshoot()) < rest_distance)
        glideTo(position_, 0);
}

void ScrollMotion::glide()
{
    const float left = 1 - static_cast<float>(++glide_done_) / static_cast<float>(glide_steps_);
    // Halfway through the steps only an eighth of the way is left, hence the slowing toward the
    // target.
    position_ = std::lerp(glide_to_, glide_from_, left * left * left);
    if (glide_done_ == glide_steps_)
        state_ = State::resting;
}

} // namespace zizovu
