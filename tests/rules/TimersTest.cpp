#include "rules/Timers.h"
#include "core/Steps.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zizovu::rules {
namespace {

TEST(Timers, RunFrameByFrameInTheOrderStartedAndCatchUpWithWhatTheyStart)
{
    Timers timers;
    std::vector<std::string> ran;
    const auto note = [&](std::string name) {
        return [&ran, &timers, name] { ran.push_back(fmt::format("{}@{}", name, timers.frame())); };
    };
    timers.after(2 * step_seconds, note("b"));
    timers.after(step_seconds, note("a"));
    timers.after(2 * step_seconds, [&] {
        note("c")();
        timers.after(0, note("started by c"));
        // Far past any delay waited so far, and started while the frame is still running.
        timers.after(100, note("late"));
        timers.after(step_seconds, note("next"));
    });
    timers.after(2 * step_seconds - 1e-9, note("d"));
    timers.after(0, note("no delay"));
    timers.after(-1, note("negative"));
    while (!timers.empty())
        timers.advance();
    EXPECT_THAT(ran, testing::ElementsAre("no delay@1", "negative@1", "a@1", "b@2", "c@2", "d@2", "started by c@2",
                                          "next@3", "late@6002"));

    // Started between frames, with no delay: at the next, before what ends there.
    timers.after(step_seconds, note("due"));
    timers.after(0, note("now"));
    timers.advance();
    EXPECT_THAT(std::vector(ran.end() - 2, ran.end()), testing::ElementsAre("now@6003", "due@6003"));
}

} // namespace
} // namespace zizovu::rules
