#pragma once

#include "rules/LevelRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace zizovu::rules {

/// Lines of the words of a level file, top line first.
using Grid = std::vector<std::string>;

/// A level on that grid. As it stands it is a target level that cannot be won.
LevelSets levelOf(const Grid& grid,
                  LevelSets level = {.game_mode = game_mode_target, .game_step = 50, .win_target = 99});

/// A started run that writes down what its listener is told.
class Play : RunListener {
public:
    explicit Play(const LevelSets& level, const RunSetup& setup = {}, bool start = true);
    explicit Play(const Grid& grid, const RunSetup& setup = {}) : Play(levelOf(grid), setup) {}

    /// These play on to the end of the turn, the banner of a stuck board, the continue offer or the result.
    Play& tap(int col, int row);
    Play& use(PropType prop, int col = 0, int row = 0);
    Play& settle();

    Play& step(int frames);

    /// The pieces, in the words of a level file; of the slot marks only fences are shown.
    Grid grid() const;
    /// The frames in which an event was told, such as "stuck" or "fired 3".
    std::vector<int> framesOf(std::string_view event) const;
    int count(std::string_view event) const { return static_cast<int>(framesOf(event).size()); }

    LevelRun run;

private:
    void note(std::string event, bool interrupts = false);

    void goalBannerDue() override { note("goal banner"); }
    void playStarted() override { note("start"); }
    void cellShaken(const Cell&) override { note("shake"); }
    void cellRemoved(const Cell&) override { note("removed"); }
    void fenceCut(const Frame& frame) override { note(frame.audio_enable ? "fence" : "silent fence"); }
    void groupPopped(const Cell&, int praise) override { note("praise " + std::to_string(praise)); }
    void specialSummoned(const Cell&, double) override { note("special"); }
    void previewStarted(const Cell&, EffectType, bool dimmed) override { note(dimmed ? "dim preview" : "preview"); }
    void skillFired(EffectType type, const Cell*) override { note("fired " + std::to_string(type)); }
    void bombExploded(const Cell&) override { note("bomb"); }
    void hintShown(std::span<Cell* const> cells) override { note("hint " + std::to_string(cells.size())); }
    void boardStuck() override { note("stuck", true); }
    void cellGrows(const Cell&) override { note("grow"); }
    void propOutOfStock(PropType) override { note("no stock"); }
    void propRefused(PropType) override { note("refused"); }
    void propSpent(PropType) override { note("spent"); }
    void continueOffered(GameMode, int bought) override { note("offer " + std::to_string(bought), true); }
    void levelWon() override { note("won"); }
    void roundWon(int next) override { note("round " + std::to_string(next)); }
    void bonusStarted() override { note("bonus"); }
    void bonusLightSent(const Cell&) override { note("light"); }
    void runFinished(const RunResult&) override { note("result", true); }

    std::vector<std::pair<int, std::string>> events_;
    bool interrupted_ = false;
};

} // namespace zizovu::rules
