/*
 * Moves a run from play to its result, one step at each round end. `onRoundAction` first stops
 * play on a win, and later calls let `onGameResult` choose the step; a step taken requests another
 * round end, and when none is left the result is published. The flags for the offer and the banner
 * record what has been done, and `resumePlay` clears both so that the sequence can start afresh.
 */
#include "rules/LevelEnd.h"

#include <limits>
#include <utility>

namespace zizovu::rules {
namespace {

constexpr int remedy_amount = 10;
constexpr int specials_per_round_end = 2;

} // namespace

Goal LevelEnd::goal() const
{
    const auto& level = run_.level;
    switch (level.game_mode) {
    case game_mode_target:
        return {run_.shared_data.birds(), level.win_target};
    case game_mode_clean:
        return {run_.shared_data.fences(), level.win_clean};
    case game_mode_activityA:
        return {run_.shared_data.birds(), contest_.bird_count()};
    default:
        constexpr double most = std::numeric_limits<int>::max();
        // The score is a double and is capped before the cast, because converting a value beyond
        // the range of int is undefined.
        return {static_cast<int>(std::min(run_.scoreboard.getScore(), most)), level.win_score};
    }
}

bool LevelEnd::checkGameWin() const
{
    const auto [reached, needed] = goal();
    return !run_.guide_enable && (force_win_ || reached >= needed);
}

void LevelEnd::onGameOver()
{
    // Does nothing when play has already ended, and a round end requested earlier stays requested.
    run_.turn.round_action |= std::exchange(run_.game_running, false);
}

bool LevelEnd::onRoundAction()
{
    if (run_.game_running) {
        // Reaching the goal does not end a timed run early; that is left to a call of
        // `onGameOver`.
        if (run_.timed() || !checkGameWin())
            return false;
        onGameOver();
        return true;
    }
    if (result_)
        return false;
    if (onGameResult()) {
        run_.turn.round_action = true;
        return true;
    }
    showResult();
    return false;
}

bool LevelEnd::onGameResult()
{
    if (!checkGameWin())
        return offerContinue();
    // While the finish is held, the sequence asks for further round ends without advancing.
    if (run_.turn.finish.held())
        return true;
    if (!std::exchange(show_result_, true)) {
        showBanner();
        return true;
    }
    if (run_.inContest()) {
        contest_.nextRound();
        resumePlay();
        return true;
    }
    // The bonus phase gets its turn only at a round end that finds no special left to fire.
    return fireLeftoverSpecials() || bonus_.begin();
}

bool LevelEnd::offerContinue()
{
    // The first lost round end makes the offer; the next one, if play has not resumed in between,
    // goes on to the result.
    if (std::exchange(remedy_enable_, true))
        return false;
    run_.listener.continueOffered(run_.level.game_mode, remedy_count_);
    return true;
}

void LevelEnd::showBanner()
{
    if (run_.inContest()) {
        // `nextRound` has not run yet, so the coming round is the current number plus one.
        run_.listener.roundWon(contest_.run_level() + 1);
        run_.turn.waitTime(duration::round_banner);
    } else {
        run_.listener.levelWon();
        run_.turn.waitTime(duration::win_banner);
    }
}

bool LevelEnd::fireLeftoverSpecials()
{
    int fired = 0;
    for (auto& cell : run_.board.cells()) {
        if (!cell.effect || cell.effect == effect_type_zb)
            continue;
        removal_.onEffectAction(cell);
        // Five leftover specials take three round ends, 2 + 2 + 1, if they do not set one another
        // off.
        if (++fired == specials_per_round_end)
            break;
    }
    return fired > 0;
}

bool LevelEnd::onGameRemedy(Remedy remedy)
{
    if (!remedy_enable_ || force_win_ || result_)
        return false;
    if (remedy == Remedy::instant_win) {
        // Play is not resumed here: the next round end sees a win and carries on with the banner.
        // The contest refuses this remedy, and the offer stays open.
        force_win_ = !run_.inContest();
        return force_win_;
    }
    if (run_.timed())
        run_.budget.game_time += remedy_amount;
    else
        run_.budget.game_step += remedy_amount;
    ++remedy_count_;
    resumePlay();
    return true;
}

void LevelEnd::resumePlay()
{
    run_.game_running = true;
    run_.turn.round_action = true;
    remedy_enable_ = false;
    show_result_ = false;
    run_.listener.playResumed();
}

void LevelEnd::showResult()
{
    const double score = run_.scoreboard.getScore();
    // Stored before the listener is told, so `result` already answers during that call. From here
    // on, round ends and remedies are turned down.
    result_ = RunResult{.won = checkGameWin(),
                        .score = score,
                        .star = check_star(run_.level.star_score, score).count,
                        .medal = contest_.medal_count(),
                        .level = run_.inContest() ? contest_.run_level() : 0};
    run_.listener.runFinished(*result_);
}

} // namespace zizovu::rules
