/*
 * Steps one level frame by frame: onUpdate advances the timers and then, unless paused, checks the
 * time and the moves and runs the turn machine. Play begins in onGameStart, reached through two
 * chained intro timers or by a direct call. Touches and prop clicks pass only while takesInput()
 * holds.
 */
#include "rules/LevelRun.h"

#include <utility>

namespace zizovu::rules {

LevelRun::LevelRun(LevelSets level, const RunSetup& setup, RunListener& listener)
    : state_(std::move(level), setup, listener), contest_(state_, reshuffle_, setup.awards),
      machine_(state_, removal_, reshuffle_, contest_, bonus_, end_, setup.pet.level)
{
}

void LevelRun::onUpdate()
{
    state_.turn.timers.advance();
    if (frame() == 1 && !started_)
        animToStar();
    if (pause_enable_)
        return;
    onUpdateTime();
    onUpdateStep();
    machine_.onUpdataAction();
}

void LevelRun::animToStar()
{
    state_.listener.introStarted();
    state_.turn.timers.after(duration::gift_card, [this] {
        // A direct start during the first delay ends the intro here; one during the banner is
        // caught by the exchange in onGameStart.
        if (started_)
            return;
        state_.listener.goalBannerDue();
        state_.turn.timers.after(duration::goal_banner, [this] { onGameStart(); });
    });
}

void LevelRun::onGameStart()
{
    if (std::exchange(started_, true))
        return;
    state_.game_running = true;
    state_.listener.playStarted();
    reshuffle_.checkStuck();
}

void LevelRun::onUpdateTime()
{
    if (!state_.game_running || state_.guide_enable)
        return;
    state_.budget.run_time += frame_time;
    if (state_.timed() && state_.budget.secondsLeft() <= 0)
        end_.onGameOver();
}

void LevelRun::onUpdateStep()
{
    if (!state_.timed() && state_.budget.movesLeft() == 0)
        end_.onGameOver();
}

bool LevelRun::onCellTouch(Position at)
{
    auto* cell = state_.board.get_cell_of_index(at);
    if (!takesInput() || !cell)
        return false;
    if (select_prop())
        props_.onPropTouch(*cell);
    else
        machine_.actionCell(*cell);
    // The touch counts as taken even if the selected prop refused the piece.
    return true;
}

bool LevelRun::setSelectProp(PropType prop, int stock)
{
    if (!takesInput())
        return false;
    props_.setSelectProp(prop, stock);
    return true;
}

} // namespace zizovu::rules
