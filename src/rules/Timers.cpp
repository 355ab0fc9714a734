#include "rules/Timers.h"

#include "core/Steps.h"

namespace zizovu::rules {

void Timers::after(double seconds, Action action)
{
    due_.emplace(frame_ + stepsFor(seconds), std::move(action));
}

void Timers::advance()
{
    ++frame_;
    while (!due_.empty() && due_.begin()->first <= frame_)
        due_.extract(due_.begin()).mapped()();
}

} // namespace zizovu::rules
