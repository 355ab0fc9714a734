/*
 * Plays 200 levels in one game, printing resident memory every 20 so that growth shows, then times
 * the opening of each dialog class in that same, well-used game.
 */
#include "bench/WatchedGame.h"

namespace zizovu::bench {
namespace {

/// A touch that opens a dialog builds it at once, within that step.
void measureDialogs(TestGame& game)
{
    auto& scene = game.game().scene;
    std::pair<double, std::string> slowest;
    for (const auto& name : scene.classes().names()) {
        // The class is known only by name, so an instance is built to test its type and dropped
        // before the clock starts.
        if (!dynamic_cast<DialogPanel*>(scene.classes().inherit(name, scene).get()))
            continue;
        game.startBlank();
        // Pairs compare by time first, so the name travels with the slowest time.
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
        // Starts again at 1 after highest_level, as 200 plays may outnumber the levels.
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
    // The peak never falls, so it is read before the dialogs could raise it.
    report("peak memory", peakMegabytes(), "MB");
    game.reportSteps();
    measureDialogs(game);
}

const Group long_run("long-run", measureLongRun);

} // namespace
} // namespace zizovu::bench
