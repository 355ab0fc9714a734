#include "rules/Timers.h"

#include "core/Steps.h"

#include <algorithm>
#include <bit>

namespace zizovu::rules {

std::vector<Timers::Action>& Timers::dueAt(int frame)
{
    return due_[static_cast<unsigned>(frame) & (due_.size() - 1)];
}

void Timers::after(double seconds, Action action)
{
    const int frame = frame_ + std::max(stepsFor(seconds), 0);
    // The ring holds the frame before this one too, which `advance` is still running out.
    if (const auto span = static_cast<std::size_t>(frame - frame_ + 2); span > due_.size()) {
        std::vector<std::vector<Action>> wider(std::bit_ceil(span));
        for (int at = frame_ - 1; at < frame_ - 1 + std::ssize(due_); ++at)
            wider[static_cast<unsigned>(at) & (wider.size() - 1)] = std::move(dueAt(at));
        due_ = std::move(wider);
    }
    dueAt(frame).push_back(std::move(action));
    ++pending_;
}

void Timers::advance()
{
    ++frame_;
    if (pending_ == 0)
        return;
    runDue(frame_ - 1);
    runDue(frame_);
}

void Timers::runDue(int frame)
{
    // What runs may start more for this frame, and may widen the ring.
    for (std::size_t next = 0; next < dueAt(frame).size(); ++next) {
        const auto action = std::move(dueAt(frame)[next]);
        --pending_;
        action();
    }
    dueAt(frame).clear();
}

} // namespace zizovu::rules
