#include "bench/Bench.h"
#include "engine/Window.h"
#include "tests/support/Traveller.h"

namespace zizovu::bench {
namespace {

/// The processor time of this thread, which leaves out waiting for the disk or for a core.
double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Times every step, and draws often enough that every sheet in use is loaded.
class WatchedGame : public TestGame {
public:
    double longest_step = 0;
    double most_work = 0;
    int long_steps = 0;
    int steps = 0;

private:
    void step() override
    {
        constexpr int steps_between_drawings = 40;
        const auto screen_before = screen();
        const double work_before = threadMilliseconds();
        const double time = timeOf([&] { game().step(); });
        if (screen() == screen_before) {
            longest_step = std::max(longest_step, time);
            most_work = std::max(most_work, threadMilliseconds() - work_before);
            long_steps += time > 16;
        }
        if (++steps % steps_between_drawings == 0) {
            window().draw();
            window().finish();
        }
    }
};

/// A touch that opens a dialog builds it at once, within that step.
void measureDialogs(TestGame& game)
{
    auto& scene = game.game().scene;
    std::pair<double, std::string> slowest;
    for (const auto& name : scene.classes().names()) {
        if (!dynamic_cast<DialogPanel*>(scene.classes().inherit(name, scene).get()))
            continue;
        game.startBlank();
        slowest = std::max(slowest, {timeOf([&] { scene.add(name); }), name});
        for (auto* dialog : scene.dialogs())
            dialog->removeFromParent();
    }
    report("the slowest dialog to open", slowest.first, "ms, " + slowest.second);
}

void measureLongRun()
{
    constexpr int levels = 200;
    WatchedGame game;
    Traveller traveller(game);
    traveller.arrive();
    for (int played = 1; played <= levels; ++played) {
        const int level_id = (played - 1) % highest_level + 1;
        if (level_id == 1 && played > 1) {
            game.game().scene.add("LevelPanel");
            game.seconds(1);
        }
        traveller.winLevel(level_id);
        traveller.leaveBy("nextBtn");
        if (played % 20 == 0)
            report(fmt::format("memory after {} levels, on the map at level {}", played, level_id), residentMegabytes(),
                   "MB");
    }
    report("peak memory", peakMegabytes(), "MB");
    report("the longest step outside a screen switch", game.longest_step, "ms");
    report("the most processor time in one", game.most_work, "ms");
    report("steps over 16 ms", game.long_steps, fmt::format("of {}", game.steps));
    measureDialogs(game);
}

const Group long_run("long-run", measureLongRun);

} // namespace
} // namespace zizovu::bench
