#pragma once

#include "autoplay/Bot.h"
#include "client/play/MainGame.h"
#include "tests/support/TestGame.h"

#include <fstream>

namespace zizovu {

/// Plays the level on a test game's screen by real touches. A test that uses it links `bot`.
class LevelPlayer {
public:
    explicit LevelPlayer(TestGame& game, std::uint64_t seed = 1) : game_(game), bot_(seed) {}

    /// Puts this definition in the place of a level that has not been loaded yet, as an update would.
    void replaceLevel(int level_id, std::string_view definition)
    {
        const auto folder = game_.game().upgradePath / "src/scene";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (game_.game().levels.get_level_name(level_id).value() + ".json")) << definition;
    }

    /// Jumps into the level and sits through its intro.
    void start(int level_id)
    {
        game_.open("MainGame", level_id);
        game_.waitUntil([&] { return game_.level() && run().frame() < 2; }, "the level to open");
        waitForPlay();
    }
    /// For a level that is opening or open: waits until its intro is over.
    void waitForPlay()
    {
        game_.waitUntil([&] { return game_.level() && run().takesInput(); }, "play to start");
    }

    const rules::LevelRun& run() { return game_.level()->levelRun(); }

    /// Waits until the board takes a tap again, a dialog holds the run, or the run is over.
    void settle()
    {
        game_.waitUntil([&] { return run().takesInput() || run().pause_enable() || run().result(); }, "the turn's end",
                        120);
    }
    void tap(int col, int row)
    {
        game_.tapCell({col, row});
        settle();
    }

    /// The bot's next tap, and its turn. Without a tap to make, a second goes by.
    void move()
    {
        if (const auto at = bot_.chooseTap(run()))
            game_.tapCell(*at);
        else
            game_.seconds(1);
        settle();
    }

    /// Does what the tutorial asks, step by step, until it has ended.
    void followTutorial()
    {
        for (int touches = 0; run().guide_enable() && run().game_running(); ++touches) {
            if (touches > most_moves)
                throw std::runtime_error("the tutorial does not end");
            game_.seconds(0.6);
            settle();
            if (const int step = game_.level()->guide_step(); step > 0 && run().takesInput())
                obey(run().level_sets().guide_list[step - 1]);
        }
    }

    /// Follows the tutorial and plays on until the result, or the continue offer, opens. True for a win.
    bool playOut()
    {
        settle();
        followTutorial();
        for (int moves = 0; run().takesInput(); ++moves) {
            if (moves > most_moves)
                throw std::runtime_error("the level does not end");
            move();
        }
        settle();
        return run().result() && run().result()->won;
    }

private:
    static constexpr int most_moves = 1000;

    void obey(const rules::GuideStep& step)
    {
        const auto slot = std::ranges::find(step.hollow_cell, false, &rules::GuideStep::CellWindow::lock);
        if (slot != step.hollow_cell.end())
            game_.tapCell(slot->position);
        else if (step.hand_enable)
            game_.tap(step.hand_pos);
        else
            game_.tap(step.hollow_rect.empty() ? step.offset : step.hollow_rect.front().rect.centre());
    }

    TestGame& game_;
    bot::Bot bot_;
};

} // namespace zizovu
