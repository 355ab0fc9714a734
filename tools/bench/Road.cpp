#include "bench/Bench.h"
#include "desktop/StepPacer.h"
#include "engine/Window.h"
#include "host/CurlHttp.h"
#include "tests/support/Traveller.h"

#include <thread>

namespace zizovu::bench {
namespace {

constexpr double hitch_ms = 1000.0 / 30;

/// Every frame's time, and how many a player would notice.
void reportEveryFrame(std::string_view what, const std::vector<double>& times)
{
    report(fmt::format("{}: frames", what), static_cast<double>(times.size()));
    report("  the median", median(times), "ms");
    report("  the worst", std::ranges::max(times), "ms");
    report("  over 33 ms",
           static_cast<double>(std::ranges::count_if(times, [](double time) { return time > hitch_ms; })));
}

/// Draws each step to completion, as the window would, and times the two together. Steps come no faster than the
/// game's own rate, so that the threads that decode pictures have the time that they would have in the game.
class DrawnGame : public TestGame {
public:
    std::vector<double> frame_times;

protected:
    void step() override
    {
        frame_times.push_back(timeOf([this] {
            TestGame::step();
            window().draw();
            window().finish();
        }));
        next_step_ = std::max(next_step_ + step_time, RealTime::now());
        std::this_thread::sleep_until(next_step_);
    }

private:
    using RealTime = std::chrono::steady_clock;
    static constexpr auto step_time =
        std::chrono::duration_cast<RealTime::duration>(std::chrono::duration<double>(step_seconds));

    RealTime::time_point next_step_ = RealTime::now();
};

void measureRoad()
{
    DrawnGame game;
    // The game opens its window before its first step.
    game.window();
    Traveller traveller(game);
    traveller.arrive();
    traveller.enterLevel(1);
    LevelPlayer(game).waitForPlay();
    game.seconds(1);
    reportEveryFrame("from the splash through the map into a level, drawn", game.frame_times);
}

bool shows(Engine& engine, std::string_view name)
{
    bool found = false;
    engine.scene().walk([&](Node& node) { found = found || node.name() == name; });
    return found;
}

/// The desktop's own loop, on real time, from before the game is built until the start button has been drawn.
void measureTitle()
{
    using RealTime = std::chrono::steady_clock;
    const auto start = RealTime::now();
    const TempFolder home;
    const Log log([](Log::Kind, std::string_view) {});
    const SystemClock clock;
    CurlHttp http;
    App app({.home = home.path()}, clock, log, http);
    Window window(app.game().engine, WindowOptions{.title = "zizovu"});

    std::vector<double> times;
    StepPacer pacer;
    auto last = RealTime::now();
    bool drawn = false;
    while (!drawn) {
        window.pollEvents(pacer.secondsToNextStep());
        const auto now = RealTime::now();
        const int steps = pacer.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        if (steps == 0)
            continue;
        times.push_back(timeOf([&] {
            for (int step = 0; step < steps; ++step)
                app.game().step();
            window.draw();
            window.present();
            window.finish();
        }));
        drawn = shows(app.game().engine, "starBtn");
    }
    report("the title's start button drawn, from the game's start",
           std::chrono::duration<double>(RealTime::now() - start).count(), "s");
    reportEveryFrame("on the way", times);
}

const Group road_group("road", measureRoad);
const Group title_group("title", measureTitle);

} // namespace
} // namespace zizovu::bench
