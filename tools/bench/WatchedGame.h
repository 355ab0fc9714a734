#pragma once

#include "bench/Bench.h"
#include "engine/Window.h"
#include "tests/support/Traveller.h"

namespace zizovu::bench {

/// The processor time of this thread, which leaves out waiting for the disk or for a core.
inline double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Times every step, and draws often enough that every sheet in use is loaded: each step for two seconds after a
/// screen switch, and every fortieth otherwise.
class WatchedGame : public TestGame {
public:
    double longest_step = 0;
    double most_work = 0;
    int long_steps = 0;
    int steps = 0;

    void reportSteps() const
    {
        report("the longest step outside a screen switch", longest_step, "ms");
        report("the most processor time in one", most_work, "ms");
        report("steps over 16 ms", long_steps, fmt::format("of {}", steps));
    }

private:
    void step() override
    {
        constexpr int steps_between_drawings = 40;
        constexpr int steps_drawn_after_a_switch = 120;
        const auto screen_before = screen();
        const double work_before = threadMilliseconds();
        const double time = timeOf([&] { game().step(); });
        if (screen() == screen_before) {
            longest_step = std::max(longest_step, time);
            most_work = std::max(most_work, threadMilliseconds() - work_before);
            long_steps += time > 16;
        }
        // For a while after a switch every step is drawn, as in the game: each drawing hands one decoded sheet to the
        // driver, and until then its decoded pixels are held besides.
        if (screen() != screen_before)
            drawn_until_ = steps + steps_drawn_after_a_switch;
        if (++steps < drawn_until_ || steps % steps_between_drawings == 0) {
            window().draw();
            window().finish();
        }
    }

    int drawn_until_ = 0;
};

} // namespace zizovu::bench
