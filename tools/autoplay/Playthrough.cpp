/*
 * Plays one game from start to finish by alternating between running the simulation until it
 * accepts a touch and letting the bot choose a tap. The run reports reshuffles and the win through
 * the listener callbacks, which write into the same record that is returned. Play ends on a
 * result, a stall, a dead end or the tap limit.
 */
#include "autoplay/Playthrough.h"

#include "autoplay/Bot.h"
#include "core/Steps.h"
#include "rules/LevelRun.h"

namespace zizovu::bot {
namespace {

constexpr int stall_frames = 10'000;
/// The contest has no end for a player who never runs out of moves.
constexpr int most_taps = 5'000;

class Player : rules::RunListener {
public:
    // The bot's seed is drawn from the run's, so one set-up fixes both.
    Player(const rules::LevelSets& level, const rules::RunSetup& setup)
        : run_(level, setup, *this), bot_(Random(setup.seed).next(), setup.pet.level)
    {
    }

    Playthrough play()
    {
        run_.onGameStart();
        for (int taps = 0; taps < most_taps && awaitTurn() && takeTurn(); ++taps) {
        }
        // Without a result, as after a stall or dead end, the score so far is kept.
        game_.result = run_.result().value_or(rules::RunResult{.score = run_.getScore()});
        return game_;
    }

private:
    void boardStuck() override { ++game_.reshuffles; }
    void levelWon() override { game_.moves_left = run_.budget().movesLeft(); }

    /// False when there will be no further turn.
    bool awaitTurn()
    {
        for (int frames = 0; frames < stall_frames; ++frames) {
            // A result is looked for before each update, so no turn begins after the game is
            // decided.
            if (run_.result() || run_.touch_enable())
                return !run_.result();
            run_.onUpdate();
        }
        game_.stalled = true;
        return false;
    }

    bool takeTurn()
    {
        const bool timed = run_.game_mode() == game_mode_score;
        for (int frames = 0; timed && frames < steps_per_second; ++frames)
            run_.onUpdate();
        const auto tap = bot_.chooseTap(run_);
        if (tap)
            run_.onCellTouch(*tap);
        // In a timed level a missing tap only lets another second pass.
        game_.dead_end = !tap && !timed;
        return !game_.dead_end;
    }

    Playthrough game_;
    rules::LevelRun run_;
    Bot bot_;
};

} // namespace

Playthrough playGame(const rules::LevelSets& level, const rules::RunSetup& setup)
{
    return Player(level, setup).play();
}

} // namespace zizovu::bot
