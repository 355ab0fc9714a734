/*
 * Pairs each hold on the turn or the end sequence with a timer that releases it.
 */
#include "rules/Turn.h"

namespace zizovu::rules {

void Turn::waitTime(double seconds, Timers::Action follow_up)
{
    wait.increase();
    timers.after(seconds, [this, follow_up = std::move(follow_up)] {
        // The release comes first, so its gravity request is already set if `follow_up` holds the
        // turn again; the pass then waits for that hold too.
        wait_decrease();
        if (follow_up)
            follow_up();
    });
}

void Turn::waitToFinish(double seconds)
{
    finish.increase();
    timers.after(seconds, [this] { finish_decrease(); });
}

} // namespace zizovu::rules
